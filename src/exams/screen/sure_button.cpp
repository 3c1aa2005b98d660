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
    : ActionButton(host)
    , m_showStr(Config::text("exam.b"))
{
}

void SureButton::setButtonType(Type type)
{
    if (type == buttonType())
        return;
    ActionButton::setButtonType(type);
    setButtonText(isAnswered() ? Config::text("exam.e") : m_showStr);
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
