/*
 * Holds what the kinds of question share; ask() stores the item that item() dereferences, so a
 * setup calls it before reading anything through item().
 */
#include "exams/questions/question.h"

#include "exams/screen/exam_group.h"
#include "shell/screen_share.h"

namespace exams {

Question::Question(ExamGroup* screen)
    : Panel(screen)
    , m_screen(screen)
{
}

void Question::carryOn()
{
    screen().gotoNextExam();
}

qreal Question::getListGap()
{
    return shell::screenShare(0.04, 0.06);
}

void Question::ask(const ExamItemRef& item, const QString& heading)
{
    m_examAc = item;
    m_examType = heading;
}

} // namespace exams
