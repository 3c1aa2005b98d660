#include "exams/questions/choice/choose_exam_group.h"

#include "shell/config.h"

#include <algorithm>

namespace exams {
namespace {

bool holdsKana(const QString& text)
{
    constexpr char16_t firstKana = u'\u3041';
    constexpr char16_t lastKana = u'\u30FF';
    return std::ranges::any_of(text,
                               [](QChar c) { return c.unicode() >= firstKana && c.unicode() <= lastKana; });
}

} // namespace

void ChooseExamGroup::initChooseExam(const ExamItemRef& item)
{
    ask(item, shell::Config::text("exam.m"));
    engine().localPractise = Direction::Exam;
}

bool ChooseExamGroup::isTitleJapanese() const
{
    return holdsKana(examTitle());
}

} // namespace exams
