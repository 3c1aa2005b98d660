/*
 * Keeps two records in step: m_chips holds the copies in the learner's order, and m_widthArray how
 * they fill the rows. Each change updates both, and arrange() then turns the widths into
 * positions.
 */
#include "toolkit/chips/answer_array_group.h"

namespace toolkit {
namespace {

constexpr qreal rowHeightInChips = 1.3;
/// Neighbouring rows share a rule.
constexpr qreal rowOverlap = 1;

} // namespace

void AnswerArrayGroup::creatAnswerView(int rows, qreal chipHeight)
{
    assign(m_rowHeight, rowHeightInChips * chipHeight);
    assign(m_rowCount, rows);
}

void AnswerArrayGroup::decideAddElement(ArrayButton& poolChip)
{
    auto* chip = new CopyArrayButton(this, poolChip);
    placeChip(m_widthArray, chip->width(), width());
    // The count only grows here: a third row raises 2 to 3, and taking chips back does not lower
    // it.
    assign(m_rowCount, std::max(m_rowCount, int(m_widthArray.size())));
    // Before it is shown, so that it appears in its place.
    arrange(m_chips.items() + QList{chip});
    m_chips.append(chip);
}

void AnswerArrayGroup::resetArryAnswer(CopyArrayButton& chip)
{
    // The index and the pool chip are fetched before removeAt(), after which the copy may be gone.
    const auto taken = static_cast<int>(m_chips.items().indexOf(&chip));
    chip.parentButton().setSelected(false);
    m_chips.removeAt(taken);
    takeChipBack(m_widthArray, taken, width());
    arrange(m_chips.items());
}

void AnswerArrayGroup::cleanAll()
{
    m_chips.clear();
    m_widthArray.clear();
    assign(m_rowCount, 0);
}

QStringList AnswerArrayGroup::captions() const
{
    QStringList captions;
    for (const CopyArrayButton* chip : m_chips)
        captions.append(chip->buttonText());
    return captions;
}

void AnswerArrayGroup::arrange(const QList<CopyArrayButton*>& chips) const
{
    const QList<ChipPlace> places = placesOf(m_widthArray, width());
    // Centres a chip in its row. Chips 40 high give rows of 52 and an inset of 6, so the second
    // row's chips stand at 51 + 6 = 57.
    const qreal inset = (m_rowHeight - ChipMetrics::height()) / 2;
    for (qsizetype index = 0; index < chips.size(); ++index) {
        chips[index]->setX(qRound(places[index].x));
        chips[index]->setY(qRound(places[index].row * (m_rowHeight - rowOverlap) + inset));
    }
}

} // namespace toolkit
