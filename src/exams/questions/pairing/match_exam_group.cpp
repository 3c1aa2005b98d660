/*
 * Lays out a text board with the left column in the item's order and the right one shuffled, and
 * turns a wrong pair into a verdict with a correction.
 */
#include "exams/questions/pairing/match_exam_group.h"

#include "exams/questions/verb_heading.h"
#include "exams/screen/exam_group.h"
#include "shell/config.h"
#include "toolkit/chance.h"

namespace exams {

using shell::Config;

void MatchExamGroup::initMatchExam(const ExamItemRef& item)
{
    ask(item, item->verb ? verbHeading(Config::text("exam.t"), *item, " 的") : Config::text("exam.ii"));
    deal(item->leftArray, toolkit::shuffled(item->rightArray, toolkit::random()));
}

void MatchExamGroup::miss(const MatchButton& first)
{
    // Stays set until the board's carryOn() clears it for the remaining pairs.
    screen().setNoClickRect(true);
    const ExamType type = engine().startExamType();
    if (type != ExamType::Kana && type != ExamType::KanaExam)
        play(first);
    // The correction belongs to the card that was tapped first, whichever column it is in.
    engine().showResultState({.isRight = false, .correction = first.btnData().right});
}

} // namespace exams
