/*
 * Ties the parts of one exercise together: taps on chips reach the controller through listeners on
 * this panel, and the sorted segments fill the pool.
 */
#include "exercises/array_exam_group.h"

#include "exercises/control_exam.h"

namespace exercises {

using toolkit::ArrayButton;
using toolkit::CopyArrayButton;

ArrayExamGroup::ArrayExamGroup(QObject* host, Exercise examAc, bool isLast)
    : Panel(host, Hidden)
    , m_examAc(std::move(examAc))
    , m_resultGroup(this, m_examAc, isLast)
{
    setEnabled(false);
    addEventListener(ArrayButton::PICK_CHIP, this, [](const toolkit::Event& tap) {
        ControlExam::getInstance().upAnswer(*static_cast<ArrayButton*>(tap.target));
    });
    addEventListener(CopyArrayButton::RETURN_CHIP, this, [](const toolkit::Event& tap) {
        ControlExam::getInstance().resetArrayAnswer(*static_cast<CopyArrayButton*>(tap.target));
    });
    initArrayExam();
}

void ArrayExamGroup::cleanAll()
{
    m_answerGroup.cleanAll();
    m_arrayGroup.cleanAll();
}

void ArrayExamGroup::initArrayExam()
{
    // Registered ahead of startList, so that an announcement made while the pool fills is not
    // missed.
    m_arrayGroup.addEventListener(toolkit::ArrayGroup::CREAT_ANSWER, this, [this] {
        m_answerGroup.creatAnswerView(m_arrayGroup.rowNum(), m_arrayGroup.hHeight());
    });
    // Only a copy is sorted, because check() compares with arrayAc(): segments b, a, c are offered
    // as a, b, c.
    QStringList sorted = arrayAc();
    sorted.sort();
    m_arrayGroup.startList(sorted);
}

} // namespace exercises
