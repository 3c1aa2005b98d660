/*
 * Deals the item's shuffled right-hand cards into the left column and puts them in sound mode, to
 * be matched with its left-hand cards, which keep their order.
 */
#include "exams/questions/pairing/match_sound_group.h"

#include "shell/config.h"
#include "toolkit/chance.h"

namespace exams {

void MatchSoundGroup::initMatchExam(const ExamItemRef& item)
{
    ask(item, shell::Config::text("examScreen.matchSound"));
    deal(toolkit::shuffled(item->rightArray, toolkit::random()), item->leftArray);
    for (MatchButton* card : *verbsGroup()) {
        if (card->type() == MatchButton::Side::Left)
            card->setSound();
    }
}

} // namespace exams
