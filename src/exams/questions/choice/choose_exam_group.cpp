#include "exams/questions/choice/choose_exam_group.h"

#include "shell/config.h"

namespace exams {

void ChooseExamGroup::initChooseExam(const ExamItemRef& item)
{
    ask(item, shell::Config::text("exam.m"));
    engine().localPractise = Direction::Exam;
}

} // namespace exams
