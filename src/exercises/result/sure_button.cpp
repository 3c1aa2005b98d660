#include "exercises/result/sure_button.h"

#include "exercises/control_exam.h"
#include "shell/config.h"

namespace exercises {

using shell::Config;

SureButton::SureButton(QObject* host, bool isLast)
    : ActionButton(host)
    , m_isLast(isLast)
    // A caption left over from another language would be no command at all.
    , m_texts(Config::language.addNotifier([this] { emit changed(); }))
{
}

QString SureButton::buttonText() const
{
    if (!isAnswered())
        return ControlExam::checkCommand();
    return m_isLast ? ControlExam::restartCommand() : ControlExam::nextCommand();
}

void SureButton::tap()
{
    ControlExam::getInstance().estimateExam(buttonText());
}

} // namespace exercises
