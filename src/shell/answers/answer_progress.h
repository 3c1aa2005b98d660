#pragma once

#include "toolkit/panels/panel.h"

namespace shell {

/// How far an exam or a run of exercises has come, and how many answers were right and wrong.
class AnswerProgress : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen of the questions")
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(QString rightLabel READ rightLabel NOTIFY changed)
    Q_PROPERTY(QString wrongLabel READ wrongLabel NOTIFY changed)
public:
    /// `Normal` is the bar without the counters.
    enum class State { Normal, Exam };
    Q_ENUM(State)

    using Panel::Panel;

    State state() const { return m_state; }
    void setState(State state) { assign(m_state, state); }
    qreal progress() const { return m_progress; }
    void setProgress(qreal fraction) { assign(m_progress, fraction); }

    QString rightLabel() const { return QString::number(m_right); }
    QString wrongLabel() const { return QString::number(m_wrong); }
    void setAnswerState(unsigned right, unsigned wrong)
    {
        assign(m_right, right);
        assign(m_wrong, wrong);
    }

private:
    State m_state = State::Normal;
    qreal m_progress = 0;
    unsigned m_right = 0;
    unsigned m_wrong = 0;
};

} // namespace shell
