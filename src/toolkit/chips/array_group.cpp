/*
 * Fills the pool: measures each caption through its chip, breaks the widths into rows, centres
 * each row and then announces that the layout is done.
 */
#include "toolkit/chips/array_group.h"

#include "toolkit/chips/chip_flow.h"

namespace toolkit {
namespace {

qreal rowPitch()
{
    constexpr qreal pitchInChips = 1.15;
    return qRound(pitchInChips * ChipMetrics::height());
}

} // namespace

void ArrayGroup::startList(const QStringList& captions)
{
    cleanAll();
    QList<qreal> widths;
    for (const QString& caption : captions)
        widths.append(m_chips.add(caption, m_chips.count())->width());

    const ChipRows rows = poolRows(widths, width());
    const QList<ChipPlace> places = placesOf(rows, width());
    for (ArrayButton* chip : m_chips) {
        const ChipPlace place = places[chip->index()];
        // Places start at x 0, so half of the row's free width centres it: 200 used of 300 shifts
        // by 50.
        chip->setX(qRound(place.x + (width() - rows[place.row].laidOutWidth()) / 2));
        chip->setY(place.row * rowPitch());
    }
    // An empty list still counts as one row, so height() stays one chip high.
    assign(m_rowNum, std::max(1, int(rows.size())));
    dispatchEvent(CREAT_ANSWER);
}

void ArrayGroup::cleanAll()
{
    m_chips.clear();
    assign(m_rowNum, 1);
}

qreal ArrayGroup::height() const
{
    return (m_rowNum - 1) * rowPitch() + hHeight();
}

} // namespace toolkit
