/*
 * Turns button taps into CONTROL_PLAY events that carry a command name, all through send(). The
 * player can also set the buttons' states from outside.
 */
#include "lessons/player/contol_button_view.h"

#include "lessons/widgets/report.h"
#include "shell/config.h"

namespace lessons {
namespace {
// As shares of the screen's width.
constexpr qreal widthAmongFive = 0.12;
constexpr qreal widthAmongFour = 0.15;
} // namespace

using shell::Config;

ContolButtonView::ContolButtonView(QObject* host)
    : Panel(host)
    , m_subBtn(this, {Config::isForeign ? "Asset/learnClassAsset/enTranslate.png" : "captions"})
{
    m_video.setVisible(!Config::isForeign);

    const QString& click = CustomButton::CLICK;
    // The command names the state that the bar now shows: "pause" with the paused face, "play"
    // otherwise.
    m_play.addEventListener(click, this, [this] { send(isStop() ? "pause" : "play"); });
    m_loop.addEventListener(click, this, [this] { send("loop"); });
    m_video.addEventListener(click, this, [this] { send(m_video.btnState() == 0 ? "videoOff" : "videoOn"); });
    m_subBtn.addEventListener(click, this, [this] { send("subBtn"); });
    m_important.addEventListener(click, this, [this] { send("important"); });
}

void ContolButtonView::setVideoUnVisible()
{
    m_video.changeBtnState(0);
    send("videoOff");
}

void ContolButtonView::resetState()
{
    // No command is sent from here, unlike in setVideoUnVisible(). State 0 makes isStop() false.
    for (CustomButton* button : {&m_play, &m_loop, &m_video})
        button->changeBtnState(0);
}

qreal ContolButtonView::buttonWidth() const
{
    // Five buttons at 0.12 and four at 0.15 both fill 0.6 of the screen, so hiding the video
    // button leaves the total width unchanged.
    return Config::screenWidth() * (m_video.isVisible() ? widthAmongFive : widthAmongFour);
}

void ContolButtonView::send(const QString& controlWhat)
{
    report(*this, CustomEvent::CONTROL_PLAY, &CustomEvent::controlWhat, controlWhat);
}

} // namespace lessons
