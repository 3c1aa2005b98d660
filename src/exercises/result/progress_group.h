#pragma once

#include "toolkit/panels/panel.h"

namespace exercises {

/// How far the run has come, and how many answers were right and wrong.
class ProgressGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exercise screen")
    Q_PROPERTY(qreal rate MEMBER m_rate NOTIFY changed)
    Q_PROPERTY(int rightLabel MEMBER m_right NOTIFY changed)
    Q_PROPERTY(int wrongLabel MEMBER m_wrong NOTIFY changed)
public:
    using Panel::Panel;

    void setProgress(qreal rate) { assign(m_rate, rate); }
    void setAnswerState(int right, int wrong)
    {
        assign(m_right, right);
        assign(m_wrong, wrong);
    }

private:
    qreal m_rate = 0;
    int m_right = 0;
    int m_wrong = 0;
};

} // namespace exercises
