#pragma once

#include "records/kana_records.h"
#include "toolkit/runtime.h"

#include <QSizeF>

namespace kana_study {

/// Hiragana, katakana and romaji.
inline constexpr int facesOfAKana = 3;

struct Tile {
    /// The face shown.
    QString text;
    toolkit::Ref<const records::KanaItem> partentObj;
};

/// The shuffled faces of at most twelve of these kana.
QList<Tile> dealTiles(records::KanaList kana, toolkit::Random& random);
/// The number of columns that gives full rows of the largest tiles in `room`.
int columnsFor(int tiles, QSizeF room);

/// Minutes and seconds, as in "01:05".
QString timeText(unsigned seconds);
QString starPicture(unsigned wrongMatches);

} // namespace kana_study
