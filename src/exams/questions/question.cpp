#include "exams/questions/question.h"

#include "exams/screen/exam_group.h"
#include "shell/config.h"

namespace exams {

using shell::Config;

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
    return Config::isPhonType() == shell::PhoneType::PhoneX ? 0.04 * Config::screenHeight()
                                                            : 0.06 * Config::screenWidth();
}

void Question::ask(const ExamItemRef& item, const QString& heading)
{
    m_examAc = item;
    m_examType = heading;
}

} // namespace exams
