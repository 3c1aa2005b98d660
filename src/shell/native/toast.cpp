/*
 * Shows each text the system hands over through toastToDraw, fading it in and later out.
 */
#include "shell/native/toast.h"

#include "toolkit/runtime.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr auto stayTime = 2500ms;
constexpr auto fadeTime = 200ms;

} // namespace

Toast::Toast(QObject* host)
    : Panel(host, Hidden)
    , m_fade(this, "alpha", fadeTime)
{
    connect(&toolkit::device().system, &platform::System::toastToDraw, this, &Toast::show);
}

void Toast::show(const QString& text)
{
    assign(m_text, text);
    setVisible(true);
    m_fade.play(0, 1);
    // The stay includes the fade-in, and the panel hides only when the fade-out has ended.
    m_stay.start(stayTime, [this] { m_fade.playTo(0, [this] { setVisible(false); }); });
}

} // namespace shell
