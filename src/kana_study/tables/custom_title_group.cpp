/*
 * Lays out the basics table from column titles, row titles and slides. The constructor builds all
 * rows in order, with m_slidesRead as the cursor into the slides, so the titles must be handled in
 * sequence. The column rules come later, through rowsLaidOut(), since the row heights are not
 * known while the cells are made.
 */
#include "kana_study/tables/custom_title_group.h"

namespace kana_study {
namespace {

constexpr qreal gridShareOfWidth = 0.9;

// A row without a title, or whose title names no span, takes one slide.
qsizetype spanOf(const records::TableRowTitle& title)
{
    return title.text.isEmpty() || title.rowNum.isEmpty() ? 1 : title.rowNum.toUInt();
}

} // namespace

CustomTitleGroup::CustomTitleGroup(QObject* host, const records::TableContent& data,
                                   const records::BasicsSlides& ac, qreal width, qreal fontSize)
    : TableGroup(host, gridShareOfWidth * width, fontSize)
    , m_firstDataColumn(data.rowArray.value(0).text.isEmpty() ? 0 : 1)
{
    // The column widths must be set first, as the header and all cells are placed by them.
    setColumns(data.columnArray);
    addHeader(data.columnArray);
    // isLast compares addresses, so the loop has to go by reference; a copy would never match.
    for (const records::TableRowTitle& title : data.rowArray)
        addTitledRows(title, ac, &title == &data.rowArray.last());
}

void CustomTitleGroup::rowsLaidOut(qreal height)
{
    if (height <= 0)
        return;
    // The rules made so far serve as the counter. With four columns the first call adds rules
    // before columns 1, 2 and 3; the next would begin at 4 and adds none, so later calls only
    // change the length.
    for (int column = lineGroup()->count() + 1; column < columnCount(); ++column)
        addLine(leftOf(column), 0, CustomLine::State::ToY);
    for (CustomLine* rule : *lineGroup())
        rule->setLineHeight(height);
}

void CustomTitleGroup::addHeader(const QList<records::TableColumn>& columns)
{
    Cells& cells = *m_tableGroup.add(true)->cells();
    for (int column = 0; column < columnCount(); ++column) {
        // The first column without a title ends the header, which then is not counted as a row.
        if (columns[column].text.isEmpty())
            return;
        addSingleGroup(cells, CellRecord::title(columns[column].text),
                       {leftOf(column), 0, widthArray()[column], 0});
    }
    countRow();
}

void CustomTitleGroup::addTitledRows(const records::TableRowTitle& title, const records::BasicsSlides& ac,
                                     bool isLast)
{
    RowGroup& row = *m_tableGroup.add(!isLast);
    const qreal titleWidth = leftOf(m_firstDataColumn);
    if (m_firstDataColumn > 0) {
        addSingleGroup(*row.cells(), title.text.isEmpty() ? CellRecord() : CellRecord::title(title.text),
                       {0, 0, titleWidth, 0});
    }

    const qsizetype span = spanOf(title);
    // If fewer slides are left than the span asks for, mid() returns those there are, yet the
    // cursor moves on by the full span.
    const records::BasicsSlides slides = ac.mid(m_slidesRead, span);
    m_slidesRead += span;
    for (const records::BasicsList& slide : slides) {
        // A single slide shares the row with its title and starts to the right of it. A span of 3
        // makes three sub-rows, whose cells are placed from the sub-row's own left edge, hence 0.
        if (span == 1)
            addDataCells(row, slide, titleWidth);
        else
            addDataCells(*row.subRows()->add(&slide != &slides.last()), slide, 0);
    }
}

void CustomTitleGroup::addDataCells(RowGroup& row, const records::BasicsList& slide, qreal x)
{
    const QList<qreal> widths = widthArray().mid(m_firstDataColumn);
    // Items beyond the last column are dropped, and a short slide leaves its last columns without
    // cells.
    for (qsizetype cell = 0; cell < std::min(slide.size(), widths.size()); ++cell) {
        addSingleGroup(*row.cells(), CellRecord::item(*slide[cell]), {x, 0, widths[cell], 0});
        x += widths[cell];
    }
    countRow();
}

} // namespace kana_study
