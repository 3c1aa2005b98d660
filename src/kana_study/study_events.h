#pragma once

#include "records/kana_records.h"
#include "toolkit/events/event.h"

// What the panels of kana study ask of the chart that shows them.
namespace kana_study {

/// The learner leaves the study panel, the game or a basics page.
inline const QString CLOSE_EVENT = "closeEvent";

enum class TestKind { Choose, Write };

/// The study panel asks for a test over its row.
struct OpenTestEvent : toolkit::Event {
    static inline const QString TYPE = "openTest";

    OpenTestEvent(records::KanaList ac, TestKind kind)
        : Event(TYPE)
        , ac(std::move(ac))
        , kind(kind)
    {
    }

    records::KanaList ac;
    TestKind kind;
};

/// The kana detail asks for the overlay on one of its example words. It bubbles to the study panel.
struct ShowMorePhoneticEvent : toolkit::Event {
    static inline const QString TYPE = "showMorePhonetic";

    ShowMorePhoneticEvent(toolkit::Ref<records::WordList> wordAc, int index)
        : Event(TYPE, Bubbles)
        , wordAc(std::move(wordAc))
        , index(index)
    {
    }

    toolkit::Ref<records::WordList> wordAc;
    int index;
};

} // namespace kana_study
