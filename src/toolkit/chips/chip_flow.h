#pragma once

#include <QList>

namespace toolkit {

inline constexpr qreal chipSpacing = 5;

/// The widths of the chips of one row, from left to right.
class WidthArray {
public:
    void push(qreal width) { m_widths.append(width); }
    qreal shift() { return m_widths.takeFirst(); }
    void removeAt(qsizetype place) { m_widths.removeAt(place); }

    const QList<qreal>& widths() const { return m_widths; }
    bool isEmpty() const { return m_widths.isEmpty(); }
    qreal allWidth() const;
    /// The chips with the spacing between them.
    qreal laidOutWidth() const;
    /// What the pull-up may still fill, when rows are `limit` wide.
    qreal remainWidth(qreal limit) const
    {
        return limit - allWidth() - chipSpacing * qreal(m_widths.size() + 1);
    }

private:
    QList<qreal> m_widths;
};

using ChipRows = QList<WidthArray>;

/// The rows of a pool: a chip that would make its row wider than `limit` opens the next.
ChipRows poolRows(const QList<qreal>& widths, qreal limit);

/// Appends a chip to an answer, whose last row is the current one.
void placeChip(ChipRows& answer, qreal width, qreal limit);
/// Takes out the chip that is number `index` in reading order, and pulls up the chips that follow.
void takeChipBack(ChipRows& answer, qsizetype index, qreal limit);

struct ChipPlace {
    int row;
    qreal x;
};
/// Where each chip stands, in reading order. A row that the pull-up has overfilled gives up spacing.
QList<ChipPlace> placesOf(const ChipRows& rows, qreal limit);

} // namespace toolkit
