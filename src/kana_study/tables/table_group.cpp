/*
 * Supplies the geometry and the sound mark that the tables share. setColumns() has to run before
 * leftOf() or columnCount() mean anything, because both read the widths it appends. Cells report
 * their taps to mark(), which moves the mark from the previous cell to the tapped one.
 */
#include "kana_study/tables/table_group.h"

#include "shell/config.h"

#include <numeric>

namespace kana_study {
namespace {
constexpr qreal rowShareOfScreen = 0.07;
}

TableGroup::TableGroup(QObject* host, qreal gridWidth, qreal fontSize)
    : Panel(host)
    , m_gridWidth(gridWidth)
    , m_fontSize(fontSize)
{
}

qreal TableGroup::rowUnit()
{
    return rowShareOfScreen * shell::Config::screenHeight();
}

void TableGroup::setColumns(const QList<records::TableColumn>& columns)
{
    qreal shares = 0;
    for (const records::TableColumn& column : columns)
        shares += column.maxNum.toUInt();
    for (const records::TableColumn& column : columns) {
        // In a grid 500 wide, shares of 1, 2 and 2 give widths of 100, 200 and 200. Without any
        // shares, each column gets the same width, which also avoids a division by zero.
        m_widthArray.append(shares > 0 ? m_gridWidth * column.maxNum.toUInt() / shares
                                       : m_gridWidth / qreal(columns.size()));
    }
}

qreal TableGroup::leftOf(int column) const
{
    // The limit keeps the sum inside the array: a column past the end gives the full width.
    return std::accumulate(m_widthArray.begin(), m_widthArray.begin() + std::min(column, columnCount()), 0.0);
}

void TableGroup::addLine(qreal x, qreal y, CustomLine::State state, qreal length, QRgb color)
{
    auto* line = new CustomLine(this);
    line->setX(x);
    line->setY(y);
    line->state = state;
    line->_lineWidth = m_gridWidth - x;
    line->_lineHeight = length;
    line->_lineColor = color;
    m_lineGroup.append(line);
}

void TableGroup::addSingleGroup(Cells& cells, const CellRecord& btnObj, const QRectF& place)
{
    auto* cell = new TitleSingleGroup(this, btnObj, place.size(), m_fontSize);
    cell->setX(place.x());
    cell->setY(place.y());
    // The labels are a constant property, so they must be complete before append() puts the cell
    // in the list.
    cell->addUi();
    cell->addEventListener(TitleSingleGroup::PLAY_SOUND, this, [this, cell] { mark(cell); });
    cells.append(cell);
}

void TableGroup::mark(TitleSingleGroup* cell)
{
    // The pointer turns null when its cell is deleted, so a vanished cell is skipped. Tapping the
    // marked cell again leaves its mark on.
    if (m_preSingleGroup && m_preSingleGroup != cell)
        m_preSingleGroup->hideImg();
    m_preSingleGroup = cell;
    cell->showSound();
}

} // namespace kana_study
