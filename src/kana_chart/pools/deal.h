#pragma once

#include "records/kana_records.h"
#include "toolkit/runtime.h"

namespace kana_chart {

/// What the match game of one row draws on.
struct GamePool {
    /// The kana of all earlier rows.
    records::KanaList pre;
    /// The row's own kana.
    records::KanaList now;

    void fields(auto&& field)
    {
        field("pre", pre);
        field("now", now);
    }
};

/// Copies of the row's own kana, filled up to twelve with earlier ones. Shuffles `pre` in place.
records::KanaList deal(GamePool& pool, toolkit::Random& random);

} // namespace kana_chart
