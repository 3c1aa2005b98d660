/*
 * Holds the plain rules of the match game: which tiles are dealt, how many columns they fill, and
 * how time and stars are shown. The functions keep no state between calls.
 */
#include "kana_study/game/game_rules.h"

#include "toolkit/chance.h"

namespace kana_study {
namespace {

constexpr int mostKana = 12;
constexpr int mostColumns = 9;
constexpr unsigned secondsInAMinute = 60;

} // namespace

QList<Tile> dealTiles(records::KanaList kana, toolkit::Random& random)
{
    // Shuffling before the cut makes the twelve a random pick, not the first twelve of the row.
    if (kana.size() > mostKana)
        kana = toolkit::shuffled(kana, random).first(mostKana);

    QList<Tile> tiles;
    for (const auto& each : std::as_const(kana)) {
        for (const QString& face : each->practiseTxt.split('*'))
            tiles.append({face, each});
    }
    return toolkit::shuffled(tiles, random);
}

int columnsFor(int tiles, QSizeF room)
{
    // A column count that leaves a short last row scores 0. For 36 tiles in 800 by 600, four
    // columns give a side of 66.7, six give 100 and nine give 88.9, so six wins. On a tie the
    // fewer columns stay, and three is the fallback.
    const auto tileSide = [&](int columns) {
        const bool hasFullRows = tiles > 0 && tiles % columns == 0;
        return hasFullRows ? std::min(room.width() / columns, room.height() * columns / tiles) : 0;
    };
    int best = facesOfAKana;
    for (int columns = best + 1; columns <= mostColumns; ++columns) {
        if (tileSide(columns) > tileSide(best))
            best = columns;
    }
    return best;
}

QString timeText(unsigned seconds)
{
    return QString::asprintf("%02u:%02u", seconds / secondsInAMinute, seconds % secondsInAMinute);
}

QString starPicture(unsigned wrongMatches)
{
    // One and two wrong matches share a picture; six or more give the last one.
    static const QStringList byWrongMatches{"star",    "starFour", "starFour", "starThree",
                                            "starTwo", "starOne",  "starEmpty"};
    return QString("Asset/Game/GamePicture/%1.png")
        .arg(byWrongMatches.value(wrongMatches, byWrongMatches.last()));
}

} // namespace kana_study
