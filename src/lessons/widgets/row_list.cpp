/*
 * Passes a tap on a row to the list that holds it, which moves the selection before the row
 * reports the tap.
 */
#include "lessons/widgets/row_list.h"

namespace lessons {

TextRow::TextRow(QObject* list, int index, RowText parts)
    : Panel(list)
    , m_index(index)
    , m_parts(std::move(parts))
{
}

void TextRow::tap()
{
    if (auto* list = qobject_cast<RowList*>(parent()))
        list->select(m_index);
    reportTap(m_index);
}

QVariantList TextRow::partsForLook() const
{
    QVariantList parts;
    for (const TextPart& part : m_parts)
        parts.append(QVariant::fromValue(part));
    return parts;
}

void RowList::select(int index)
{
    // With five rows, index 7 becomes none. The signal below is sent even if the selection stays
    // the same, so a repeated call scrolls again.
    assign(m_selectedIndex, index >= 0 && index < count() ? index : none);
    emit rowWanted();
}

} // namespace lessons
