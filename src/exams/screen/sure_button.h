#pragma once

#include "shell/answers/action_button.h"
#include "toolkit/panels/timer.h"

namespace exams {

/// The exam's action button, whose commands go to the engine.
class SureButton : public shell::ActionButton {
public:
    explicit SureButton(QObject* host);

    QString buttonText() const override { return m_buttonText; }
    void setButtonText(const QString& caption) { assign(m_buttonText, caption); }
    /// The caption while there is no verdict. It shows from the next change of type on.
    void setShowStr(const QString& caption) { m_showStr = caption; }

    void setButtonType(Type type) override;
    void tap() override;

private:
    QString m_buttonText;
    QString m_showStr;
    toolkit::Timer m_doubleTap{this};
};

} // namespace exams
