/*
 * Holds which neighbours a finished lesson has and reports a tap as an END_CONTROL_PLAY event that
 * carries the button's name. LearnClassView handles "replay" itself and hands other names to
 * ControlData, so the names must match on both sides.
 */
#pragma once

#include "lessons/widgets/report.h"
#include "toolkit/panels/panel.h"

namespace lessons {

/// The ways on from the end of a lesson: "previous", "replay" and "next".
class EndControlButtonGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the player")
    Q_PROPERTY(bool hasPrevious MEMBER m_hasPrevious NOTIFY changed)
    Q_PROPERTY(bool hasNext MEMBER m_hasNext NOTIFY changed)

public:
    using Panel::Panel;

    void setBtnVisible(bool hasPrevious, bool hasNext)
    {
        assign(m_hasPrevious, hasPrevious);
        assign(m_hasNext, hasNext);
    }

    Q_INVOKABLE void tap(const QString& button)
    {
        report(*this, CustomEvent::END_CONTROL_PLAY, &CustomEvent::endControlWhat, button);
    }

private:
    bool m_hasPrevious = true;
    bool m_hasNext = true;
};

} // namespace lessons
