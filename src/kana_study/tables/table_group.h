#pragma once

#include "kana_study/tables/custom_line.h"
#include "kana_study/tables/title_single_group.h"
#include "records/page_element.h"
#include "toolkit/panels/panel_list.h"

namespace kana_study {

using Cells = toolkit::PanelList<TitleSingleGroup>;

/// What the basics table and the verb table share: columns, rules, and one sound mark among their cells.
class TableGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(qreal gridWidth READ gridWidth CONSTANT)
    Q_PROPERTY(qreal _allRowHeight READ allRowHeight CONSTANT)
    Q_PROPERTY(toolkit::ListModel* lineGroup READ lineGroup CONSTANT)
public:
    qreal gridWidth() const { return m_gridWidth; }
    const QList<qreal>& widthArray() const { return m_widthArray; }
    /// The counted rows, each one row unit high.
    qreal allRowHeight() const { return qreal(m_countedRows) * rowUnit(); }
    toolkit::PanelList<CustomLine>* lineGroup() { return &m_lineGroup; }

protected:
    TableGroup(QObject* host, qreal gridWidth, qreal fontSize);

    static qreal rowUnit();
    qreal fontSize() const { return m_fontSize; }

    /// Divides the width by the columns' shares, or evenly if those come to nothing.
    void setColumns(const QList<records::TableColumn>& columns);
    int columnCount() const { return int(m_widthArray.size()); }
    /// The sum of the widths before a column.
    qreal leftOf(int column) const;
    void countRow() { ++m_countedRows; }

    /// A line to the right runs to the edge of the grid; `length` is that of one that runs downwards.
    void addLine(qreal x, qreal y, CustomLine::State state, qreal length = 0,
                 QRgb color = CustomLine::defaultColor);
    void addSingleGroup(Cells& cells, const CellRecord& btnObj, const QRectF& place);

private:
    void mark(TitleSingleGroup* cell);

    qreal m_gridWidth;
    qreal m_fontSize;
    QList<qreal> m_widthArray;
    qsizetype m_countedRows = 0;
    toolkit::PanelList<CustomLine> m_lineGroup{this};
    QPointer<TitleSingleGroup> m_preSingleGroup;
};

} // namespace kana_study
