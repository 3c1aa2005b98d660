/*
 * Judges a typed answer by comparing it with the expected text, and keeps the verdict as the
 * field's state, which then decides whether a tap selects the field or plays its form.
 */
#include "exams/questions/typing/fill_buttons.h"

#include "exams/engine/exam_player.h"

namespace exams {

FillWordButton::FillWordButton(QObject* host, QString rightStr)
    : Panel(host)
    , m_rightStr(std::move(rightStr))
{
}

bool FillWordButton::check()
{
    // A space typed after the last letter stays in the text and makes the answer wrong.
    const bool isRight = m_resultTxt == m_rightStr;
    setState(isRight ? State::RightSelect : State::WrongSelect);
    return isRight;
}

FillVerbsButton::FillVerbsButton(QObject* host, QString pronoun, const Card& form)
    : FillWordButton(host, form.text)
    , m_leftStr(std::move(pronoun))
    , m_btnData(form.data)
{
}

void FillVerbsButton::controlTips(bool show)
{
    setShowsTip(show);
    if (show)
        examPlayer().playMp3(*m_btnData);
}

void FillVerbsButton::tap()
{
    if (isCheck())
        examPlayer().playMp3(*m_btnData);
    else
        dispatchEvent(TAP_FIELD, toolkit::Event::Bubbles);
}

} // namespace exams
