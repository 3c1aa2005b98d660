#pragma once

#include "shell/answers/action_button.h"

namespace shell {

/// The foot of a question of an exercise or an exam: its action button and, once it is judged, the verdict.
class ResultBar : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by an exercise or an exam")
    Q_PROPERTY(bool isRight READ isRight NOTIFY changed)
    Q_PROPERTY(bool isWrong READ isWrong NOTIFY changed)
    Q_PROPERTY(shell::ActionButton* sureBtn READ sureBtn CONSTANT)
public:
    enum class State { Disable, Select, Right, Wrong };

    using Panel::Panel;

    State state() const { return m_state; }
    /// The button follows.
    void setState(State state);
    bool isRight() const { return m_state == State::Right; }
    bool isWrong() const { return m_state == State::Wrong; }

    virtual ActionButton* sureBtn() = 0;

private:
    State m_state = State::Disable;
};

} // namespace shell
