#pragma once

#include "lessons/widgets/row_text.h"
#include "toolkit/panels/panel.h"
#include "toolkit/panels/panel_list.h"

namespace lessons {

/// A row of a RowList. Subclasses say what a tap on it reports.
class TextRow : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its list")
    Q_PROPERTY(QVariantList parts READ partsForLook CONSTANT)
    Q_PROPERTY(QString sub READ sub CONSTANT)

public:
    TextRow(QObject* list, int index, RowText parts);

    const RowText& parts() const { return m_parts; }
    QString sub() const { return joined(m_parts); }

    /// Selects the row, and then reports the tap.
    Q_INVOKABLE void tap();

protected:
    virtual void reportTap(unsigned index) = 0;

private:
    QVariantList partsForLook() const;

    int m_index;
    RowText m_parts;
};

/// Rows of text, of which one may be selected. The selection stays where it is when the rows are replaced.
class RowList : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(toolkit::ListModel* rows READ rows CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)

public:
    static constexpr int none = -1;

    using Panel::Panel;

    toolkit::PanelList<TextRow>* rows() { return &m_rows; }
    int count() const { return m_rows.count(); }

    template <std::derived_from<TextRow> Row>
    void setRows(const QList<RowText>& texts)
    {
        if (std::ranges::equal(m_rows, texts, {}, &TextRow::parts))
            return;
        m_rows.clear();
        for (const RowText& text : texts)
            m_rows.add<Row>(count(), text);
        select(m_selectedIndex);
    }

    int selectedIndex() const { return m_selectedIndex; }
    /// Also scrolls the row into view. An index outside the list selects nothing and shows its top.
    void select(int index);

signals:
    void rowWanted();

private:
    toolkit::PanelList<TextRow> m_rows{this};
    int m_selectedIndex = none;
};

} // namespace lessons
