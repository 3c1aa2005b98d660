#pragma once

#include "kana_study/tables/table_group.h"

namespace kana_study {

/// The verb table: a verb over a ruled grid of persons and the forms that go with them.
class VerbsTableGroup : public kana_study::TableGroup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(kana_study::TitleSingleGroup* topVerb READ topVerb CONSTANT)
    Q_PROPERTY(toolkit::ListModel* titleGroup READ titleGroup CONSTANT)
    Q_PROPERTY(qreal gridHeight READ gridHeight CONSTANT)
public:
    /// `ac` is one slide: the verb, then its forms. Titles that `data` lacks are those of a conjugation.
    VerbsTableGroup(QObject* host, records::TableContent data, const records::BasicsList& ac, qreal width);

    TitleSingleGroup* topVerb() { return &m_topVerb; }
    /// The cells of the grid.
    Cells* titleGroup() { return &m_titleGroup; }
    /// Down to the last form or the last person, whichever is lower.
    qreal gridHeight() const;

private:
    void addHeader(const QList<records::TableColumn>& columns);
    void addCell(const CellRecord& btnObj, int column, int row);
    /// Counts a row and rules a line under it.
    void endRow();

    SingleVerbGroup m_topVerb;
    Cells m_titleGroup{this};
};

} // namespace kana_study
