#include "exams/questions/choice/choose_word_group.h"
#include "exams/questions/pairing/match_exam_group.h"
#include "exams/questions/writing/write_exam_group.h"

namespace exams {
namespace {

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
    switch (item->type) {
    case QuestionKind::WordPractise:
        return made(screen, &ChooseWordGroup::initChooseExam, item);
    case QuestionKind::WordMatch:
        return made(screen, &MatchExamGroup::initMatchExam, item);
    default:
        return made(screen, &WriteExamGroup::initChooseExam, item);
    }
}

} // namespace exams
