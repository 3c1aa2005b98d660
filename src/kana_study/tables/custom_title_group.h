#pragma once

#include "kana_study/tables/table_group.h"

namespace kana_study {

/// A row of the basics table: cells side by side, then the sub-rows that its title spans.
class RowGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table")
    Q_PROPERTY(toolkit::ListModel* cells READ cells CONSTANT)
    Q_PROPERTY(toolkit::ListModel* subRows READ subRows CONSTANT)
    Q_PROPERTY(bool ruled READ isRuled CONSTANT)
public:
    RowGroup(QObject* host, bool isRuled)
        : Panel(host)
        , m_isRuled(isRuled)
    {
    }

    Cells* cells() { return &m_cells; }
    toolkit::PanelList<RowGroup>* subRows() { return &m_subRows; }
    /// A separator runs under it, as under every row but the last of its stack.
    bool isRuled() const { return m_isRuled; }

private:
    bool m_isRuled;
    Cells m_cells{this};
    toolkit::PanelList<RowGroup> m_subRows{this};
};

/// The basics table: column titles, row titles that may span rows, and one slide in each data row.
class CustomTitleGroup : public kana_study::TableGroup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(toolkit::ListModel* tableGroup READ tableGroup CONSTANT)
public:
    /// `ac` holds the page's slides from the table's first one on.
    CustomTitleGroup(QObject* host, const records::TableContent& data, const records::BasicsSlides& ac,
                     qreal width, qreal fontSize);

    toolkit::PanelList<RowGroup>* tableGroup() { return &m_tableGroup; }
    /// The sum of the row titles' spans.
    qsizetype slidesRead() const { return m_slidesRead; }

    /// Brings the column rules to the height that the rows have turned out to need.
    Q_INVOKABLE void rowsLaidOut(qreal height);

private:
    void addHeader(const QList<records::TableColumn>& columns);
    void addTitledRows(const records::TableRowTitle& title, const records::BasicsSlides& ac, bool isLast);
    void addDataCells(RowGroup& row, const records::BasicsList& slide, qreal x);

    /// 1 when there is a column of row titles, else 0.
    int m_firstDataColumn = 0;
    qsizetype m_slidesRead = 0;
    toolkit::PanelList<RowGroup> m_tableGroup{this};
};

} // namespace kana_study
