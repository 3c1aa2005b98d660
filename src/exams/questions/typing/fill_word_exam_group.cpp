/*
 * Sets up a question with a single field, headed by the item's own title or a general prompt.
 */
#include "exams/questions/typing/fill_word_exam_group.h"

#include "shell/config.h"

namespace exams {

void FillWordExamGroup::initFillExam(const ExamItemRef& item)
{
    ask(item, item->topTitle.isEmpty() ? shell::Config::text("examScreen.typeAnswer") : item->topTitle);
    fields()->add(item->answer);
}

} // namespace exams
