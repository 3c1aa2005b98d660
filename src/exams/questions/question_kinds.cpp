/*
 * Turns an item into the view that asks it. The item's type selects a view class together with its
 * setup method, and made() creates the view on the screen and runs that setup before the view is
 * handed back. Some kinds share a view, which tells them apart by the item's type.
 */
#include "exams/questions/choice/choose_exam_group.h"
#include "exams/questions/choice/choose_word_group.h"
#include "exams/questions/ordering/array_exam_group.h"
#include "exams/questions/pairing/match_exam_group.h"
#include "exams/questions/pairing/match_sound_group.h"
#include "exams/questions/sound/dialogue_sound_group.h"
#include "exams/questions/typing/fill_verbs_exam_group.h"
#include "exams/questions/typing/fill_word_exam_group.h"
#include "exams/questions/writing/write_exam_group.h"

namespace exams {
namespace {

// The setup methods have different names, so each is passed as a member pointer, from which View
// is deduced. It must be declared in the view class itself: an inherited one would make View the
// base class.
template <class View>
Question* made(ExamGroup& screen, void (View::*init)(const ExamItemRef&), const ExamItemRef& item)
{
    auto* view = new View(&screen);
    (view->*init)(item);
    return view;
}

} // namespace

Question* makeQuestion(ExamGroup& screen, const ExamItemRef& item)
{
    // Without a default case, a compiler can warn about a kind that is not handled.
    switch (item->type) {
    case QuestionKind::WordPractise:
        return made(screen, &ChooseWordGroup::initChooseExam, item);
    case QuestionKind::Choose:
        return made(screen, &ChooseExamGroup::initChooseExam, item);
    case QuestionKind::WordMatch:
    case QuestionKind::Match:
        return made(screen, &MatchExamGroup::initMatchExam, item);
    case QuestionKind::MatchSound:
        return made(screen, &MatchSoundGroup::initMatchExam, item);
    case QuestionKind::WriteExam:
        return made(screen, &WriteExamGroup::initChooseExam, item);
    // Array orders the segments of a sentence, WordArray a list of words.
    case QuestionKind::Array:
    case QuestionKind::WordArray:
        return made(screen, &ArrayExamGroup::initArrayExam, item);
    case QuestionKind::FillWord:
        return made(screen, &FillWordExamGroup::initFillExam, item);
    case QuestionKind::FillVerbs:
        return made(screen, &FillVerbsExamGroup::initMatchExam, item);
    case QuestionKind::ListenRecord:
    case QuestionKind::RecordListen:
        return made(screen, &DialogueSoundGroup::initArrayExam, item);
    }
    // Getting here is undefined behaviour, so a new kind needs its case above.
    Q_UNREACHABLE();
}

} // namespace exams
