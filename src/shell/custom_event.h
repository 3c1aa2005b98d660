#pragma once

#include "toolkit/events/event.h"

#include <QtNumeric>

namespace shell {

/// What the widgets of the lesson screen and the side menu report to their hosts.
struct CustomEvent : toolkit::Event {
    using Event::Event;

    static inline const QString TOP_CHOOSE = "topChoose";
    static inline const QString MOVE_END = "moveEnd";
    static inline const QString CONTROL_PLAY = "controlPlay";
    static inline const QString END_CONTROL_PLAY = "endControlPlay";
    static inline const QString CHANGE_SUB = "changeSub";
    static inline const QString RECORD_CONTROL = "recordControl";
    static inline const QString RECORD_PLAY_CONTROL = "recordPlayControl";
    static inline const QString SLIDE_BAR_CLICK = "slideBarClick";
    static inline const QString SUB_ITEM_CLICK = "subItemClick";
    static inline const QString PLAY_SUB_LIKE = "playSubLike";

    CustomEvent clone() const { return *this; }

    // The payloads, in the order of their types. MOVE_END has two.
    QString chooseName;
    unsigned localPlayNum = 0;
    double localPlayRate = qQNaN();
    QString controlWhat;
    QString endControlWhat;
    unsigned showSubNum = 0;
    QString recordControlWhat;
    QString recordPlayControl;
    QString slideBarClickWhat;
    unsigned subItemNum = 0;
    unsigned subLikeNum = 0;
};

} // namespace shell
