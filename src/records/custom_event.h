#pragma once

#include "toolkit/events/event.h"

#include <QtNumeric>

#include <any>

namespace records {

/// What the widgets of the kana chart and of kana study report to their hosts.
struct CustomEvent : toolkit::Event {
    using Event::Event;

    static inline const QString CLICK_BTN = "clickBtn";
    static inline const QString CLICK_IMG = "clickImg";
    static inline const QString CLICK_CHOOSE_BTN = "clickChooseBtn";
    static inline const QString CLICK_PHONETIC = "clickPhonetic";
    static inline const QString CHOOSE_RESULT = "chooseResult";
    static inline const QString OPEN_WEB = "openWeb";
    static inline const QString CLICK_MENU = "clickMenu";

    /// The event to send on: it leaves the place of play behind, and only CLICK_BTN keeps its record.
    CustomEvent clone() const
    {
        CustomEvent copy = *this;
        copy.localPlayNum = 0;
        copy.localPlayRate = qQNaN();
        if (type != CLICK_BTN)
            copy.btnData = QString();
        return copy;
    }

    std::any btnData;
    QString phoneticState;
    QString chooseResult;
    QString webUrl;
    QString menuString;
    unsigned localPlayNum = 0;
    double localPlayRate = qQNaN();
};

} // namespace records
