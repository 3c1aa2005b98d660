#pragma once

#include "toolkit/panels/panel.h"

namespace exams {

/// Introduces a break-through challenge, which the learner starts or declines.
class BreakThroughTip : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
public:
    static inline const QString BREAK_THROUGH_EVENT = "breakThroughEvent";
    static inline const QString CLOSE_EXAM_EVENT = "closeExamEvent";

    using Panel::Panel;

    Q_INVOKABLE void start() { dispatchEvent(BREAK_THROUGH_EVENT); }
    Q_INVOKABLE void decline() { dispatchEvent(CLOSE_EXAM_EVENT); }
};

/// Asks a learner who is about to leave a rated exam whether to stay.
class LeaveTipGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
public:
    static inline const QString NO_LEAVE_EVENT = "noLeaveEvent";
    static inline const QString SURE_LEAVE_EVENT = "sureLeaveEvent";

    using Panel::Panel;

    Q_INVOKABLE void stay() { dispatchEvent(NO_LEAVE_EVENT); }
    Q_INVOKABLE void leave() { dispatchEvent(SURE_LEAVE_EVENT); }
};

} // namespace exams
