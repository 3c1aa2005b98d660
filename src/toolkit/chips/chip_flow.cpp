/*
 * Breaks chip widths into rows and turns rows into positions. A pool is laid out in one go by
 * poolRows, while an answer grows through placeChip and shrinks through takeChipBack. The last two
 * may leave a row too full for normal spacing, and placesOf then narrows its gaps.
 */
#include "toolkit/chips/chip_flow.h"

#include <numeric>

namespace toolkit {
namespace {

/// Moves chips from the front of `below` into the room that `above` had beforehand. False if the first one
/// stays.
bool pullInto(WidthArray& above, WidthArray& below, qreal limit)
{
    bool hasMoved = false;
    // Each pulled chip takes its width from the room but no spacing. With limit 300, 100 above and
    // 60, 60, 68 below, the room goes 190, 130, 70, 2, and the row would need 303 with full gaps.
    for (qreal room = above.remainWidth(limit); !below.isEmpty(); hasMoved = true) {
        room -= below.widths().first();
        if (room <= 0)
            return hasMoved;
        above.push(below.shift());
    }
    return true;
}

} // namespace

qreal WidthArray::allWidth() const
{
    return std::reduce(m_widths.begin(), m_widths.end());
}

qreal WidthArray::laidOutWidth() const
{
    return isEmpty() ? 0 : allWidth() + chipSpacing * qreal(m_widths.size() - 1);
}

ChipRows poolRows(const QList<qreal>& widths, qreal limit)
{
    ChipRows rows;
    for (const qreal width : widths) {
        if (rows.isEmpty() || rows.last().laidOutWidth() + chipSpacing + width > limit)
            rows.emplaceBack();
        rows.last().push(width);
    }
    return rows;
}

void placeChip(ChipRows& answer, qreal width, qreal limit)
{
    if (answer.isEmpty() || (!answer.last().isEmpty() && answer.last().laidOutWidth() + width > limit))
        answer.emplaceBack();
    answer.last().push(width);
}

void takeChipBack(ChipRows& answer, qsizetype index, qreal limit)
{
    // Turns the index into a place within a row: with rows of 3 and 2 chips, index 4 becomes place
    // 1 of row 1. The index must name an existing chip.
    qsizetype row = 0;
    while (index >= answer[row].widths().size())
        index -= answer[row++].widths().size();
    answer[row].removeAt(index);

    // Stops at the first row that gains nothing, since the rows after it have then lost no chip.
    while (row + 1 < answer.size() && pullInto(answer[row], answer[row + 1], limit))
        ++row;
    while (!answer.isEmpty() && answer.last().isEmpty())
        answer.removeLast();
}

QList<ChipPlace> placesOf(const ChipRows& rows, qreal limit)
{
    QList<ChipPlace> places;
    for (int row = 0; row < rows.size(); ++row) {
        const QList<qreal>& widths = rows[row].widths();
        // At least 1, so that a single chip does not divide by zero. Chips of 288 in a limit of
        // 300 with three gaps get a spacing of 4 instead of 5.
        const qreal gaps = qreal(std::max<qsizetype>(1, widths.size() - 1));
        const qreal spacing = std::clamp((limit - rows[row].allWidth()) / gaps, 0.0, chipSpacing);
        qreal x = 0;
        for (const qreal width : widths)
            places.append({row, std::exchange(x, x + width + spacing)});
    }
    return places;
}

} // namespace toolkit
