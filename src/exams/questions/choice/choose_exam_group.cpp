/*
 * Puts an exam text's choice to the learner; a title counts as Japanese only if it holds kana, so
 * one in ideographs alone does not.
 */
#include "exams/questions/choice/choose_exam_group.h"

#include "shell/config.h"
#include "toolkit/display/scripts.h"

namespace exams {

void ChooseExamGroup::initChooseExam(const ExamItemRef& item)
{
    ask(item, shell::Config::text("exam.m"));
    engine().localPractise = Direction::Exam;
}

bool ChooseExamGroup::isTitleJapanese() const
{
    return toolkit::holdsKana(examTitle());
}

} // namespace exams
