/*
 * Turns taps on cards into pairs. The first tap selects a card, and the next one drops that
 * selection, moves it within the same column or makes a pair with the other column. Two cards
 * belong together if their rightStr is equal. Right pairs are counted up to the item's allNum,
 * which ends the board, while wrong pairs are handed to the subclass through miss().
 */
#include "exams/questions/pairing/pairing_board.h"

#include "exams/engine/exam_player.h"
#include "exams/screen/exam_group.h"

namespace exams {
namespace {

using Look = MatchButton::Look;

const QString pairSound = "Asset/music/clean.mp3";

} // namespace

PairingBoard::PairingBoard(ExamGroup* screen)
    : Question(screen)
{
    addEventListener(MatchButton::TAP_CARD, this, [this](const toolkit::Event& tap) {
        checkMatchExam(*static_cast<MatchButton*>(tap.target));
    });
}

void PairingBoard::deal(const QList<Card>& left, const QList<Card>& right)
{
    // Both columns are read by the left one's length, so the right list must be at least as long.
    // The cards alternate: the second row lies at indexes 2 and 3.
    for (qsizetype row = 0; row < left.size(); ++row) {
        m_cards.add(left[row], MatchButton::Side::Left);
        m_cards.add(right[row], MatchButton::Side::Right);
    }
}

void PairingBoard::play(const MatchButton& card)
{
    examPlayer().playMp3(card.btnData().data->mp3);
}

void PairingBoard::checkMatchExam(MatchButton& tapped)
{
    // Emptied before anything is decided, so that nothing stays selected after a pair; only
    // select() sets it again.
    MatchButton* first = std::exchange(m_preMatchBtn, nullptr);
    if (first)
        first->setLook(Look::Normal);
    // A second tap on the selected card just deselects it.
    if (first == &tapped)
        return;

    if (!first || first->type() == tapped.type())
        select(tapped);
    else if (first->btnData().rightStr == tapped.btnData().rightStr)
        match(*first, tapped);
    else
        mismatch(*first, tapped);

    // The sound is all that such a card has, so it has the last word, also in a challenge.
    if (tapped.isSound())
        play(tapped);
}

void PairingBoard::select(MatchButton& card)
{
    m_preMatchBtn = &card;
    card.setLook(Look::Select);
    if (!engine().isBreakExam())
        play(card);
}

void PairingBoard::match(MatchButton& first, MatchButton& second)
{
    first.showEffect(Look::RightSelect);
    second.showEffect(Look::RightSelect);
    ++m_matchNum;
    // With an allNum of 5, the first four pairs end here with the pair sound, and the fifth goes
    // on to the verdict.
    if (!isMatchOver()) {
        examPlayer().playMp3(pairSound);
        return;
    }
    screen().creatOtherExam();
    // Every board is completed in the end, so a verb counts as known only without a wrong pair.
    engine().showResultState(
        {.isRight = true, .mendsMiss = item().type != QuestionKind::Match || !m_hasMissed});
}

void PairingBoard::mismatch(MatchButton& first, MatchButton& second)
{
    first.showEffect(Look::WrongSelect);
    second.showEffect(Look::WrongSelect);
    if (!engine().isBreakExam())
        play(second);
    // Stays set for the rest of the board, so that completing a Match item later no longer mends
    // the miss.
    m_hasMissed = true;
    miss(first);
}

void PairingBoard::carryOn()
{
    // A verdict after a wrong pair leaves cards to match, so the board stays and only takes taps
    // again.
    if (isMatchOver())
        Question::carryOn();
    else
        screen().setNoClickRect(false);
}

} // namespace exams
