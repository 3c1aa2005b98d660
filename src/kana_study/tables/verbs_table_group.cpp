/*
 * Lays out a verb above a ruled grid, with person titles in the first column and the slide's
 * remaining items in the second. The constructor places everything once, from the titles in the
 * table data or, where those are empty, from built-in ones. Rows are counted as they are finished
 * and the lines follow that count, so the header comes before the forms and the vertical lines
 * come last.
 */
#include "kana_study/tables/verbs_table_group.h"

#include "shell/config.h"

namespace kana_study {
namespace {

using shell::Config;

constexpr qreal gridShareOfWidth = 0.95;
constexpr qreal fontShareOfScreen = 0.021;
constexpr qreal verbHeightInRows = 1.5;

records::BasicsItem verbOf(const records::BasicsList& slide)
{
    // An empty slide gives a blank item, since first() needs a non-empty list.
    return slide.isEmpty() ? records::BasicsItem() : *slide.first();
}

void fillInDefaults(records::TableContent& data, int tenseNum)
{
    // For a tenseNum outside 0 to 2, value() below gives an empty title, and addHeader makes no
    // cell for it.
    const QStringList tenses{Config::text("exam.q"), Config::text("exam.r"), Config::text("exam.s")};
    if (data.columnArray.isEmpty())
        data.columnArray = {{"3", Config::text("exam.ll")}, {"6", tenses.value(tenseNum)}};
    if (data.rowArray.isEmpty()) {
        for (const char* person : {"Je", "Tu", "Il/elle/on", "Nous", "Vous ", "Ils/elles"})
            data.rowArray.append(records::TableRowTitle{{}, person});
    }
}

} // namespace

VerbsTableGroup::VerbsTableGroup(QObject* host, records::TableContent data, const records::BasicsList& ac,
                                 qreal width)
    : TableGroup(host, gridShareOfWidth * width, fontShareOfScreen * Config::screenHeight())
    , m_topVerb(this, {CellRecord::Type::Sound, {}, verbOf(ac)}, {gridWidth(), verbHeightInRows * rowUnit()},
                fontSize())
{
    // This fills the constructor's own copy, and must come first because the columns, header and
    // person titles below are all read from it.
    fillInDefaults(data, verbOf(ac).tenseNum);
    setColumns(data.columnArray);

    addLine(0, 0, CustomLine::State::ToX);
    addHeader(data.columnArray);
    // Row 0 is the header, so person 0 goes into row 1.
    for (int person = 0; person < data.rowArray.size(); ++person)
        addCell(CellRecord::title(data.rowArray.at(person).text), 0, person + 1);
    // Item 0 is the verb on top, so form 1 lands in row 1 beside person 0. An empty slide skips
    // the loop.
    for (int form = 1; form < ac.size(); ++form) {
        addCell(CellRecord::item(*ac[form]), 1, form);
        endRow();
    }
    // The bound is inclusive because two columns have three edges.
    for (int column = 0; column <= columnCount(); ++column)
        addLine(leftOf(column), 0, CustomLine::State::ToY, allRowHeight());
}

qreal VerbsTableGroup::gridHeight() const
{
    qreal height = allRowHeight();
    // Person titles are not counted as rows. With six persons and three forms, four rows are
    // counted, but the last title is placed in row 6 and reaches down to seven row units.
    for (const TitleSingleGroup* cell : m_titleGroup)
        height = std::max(height, cell->y() + cell->height());
    return height;
}

void VerbsTableGroup::addHeader(const QList<records::TableColumn>& columns)
{
    qreal x = 0;
    for (int column = 0; column < columnCount(); ++column) {
        if (columns[column].text.isEmpty())
            continue;
        const qreal width = widthArray()[column];
        addSingleGroup(m_titleGroup, CellRecord::title(columns[column].text), {x, 0, width, rowUnit()});
        x += width;
    }
    endRow();
}

void VerbsTableGroup::addCell(const CellRecord& btnObj, int column, int row)
{
    // A cell for a column that the table lacks is dropped, such as the forms when the data titles
    // just one column.
    if (column < columnCount())
        addSingleGroup(m_titleGroup, btnObj,
                       {leftOf(column), row * rowUnit(), widthArray()[column], rowUnit()});
}

void VerbsTableGroup::endRow()
{
    // Counting comes first, so that the height includes the finished row and the line falls
    // beneath it.
    countRow();
    addLine(0, allRowHeight(), CustomLine::State::ToX);
}

} // namespace kana_study
