#pragma once

#include "shell/answers/action_button.h"

#include <QProperty>

namespace exercises {

/// The action button of an exercise, whose commands go to the controller.
class SureButton : public shell::ActionButton {
public:
    /// The last exercise offers a restart in place of the next one.
    SureButton(QObject* host, bool isLast);

    QString buttonText() const override;
    void tap() override;

private:
    bool m_isLast;
    QPropertyNotifier m_texts;
};

} // namespace exercises
