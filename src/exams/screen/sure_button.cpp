#include "exams/screen/sure_button.h"

#include "exams/engine/exam_as.h"
#include "shell/config.h"

namespace exams {
namespace {

using namespace std::chrono_literals;
using shell::Config;

constexpr auto doubleTapTime = 300ms;

} // namespace

SureButton::SureButton(QObject* host)
    : Panel(host)
    , m_showStr(Config::text("exam.b"))
{
    setEnabled(false);
}

void SureButton::setButtonType(Type type)
{
    if (!assign(m_type, type))
        return;
    setEnabled(type != Type::Disable);
    setButtonText(type == Type::Disable || type == Type::Sure ? m_showStr : Config::text("exam.e"));
}

void SureButton::tap()
{
    // The first tap changes the command, so a second one would take the verdict away unread.
    if (!isEnabled() || m_doubleTap.isRunning())
        return;
    m_doubleTap.start(doubleTapTime, [] {});
    ExamAs::getInstance().estimateExam(QString(m_buttonText));
}

} // namespace exams
