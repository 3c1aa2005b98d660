/*
 * Runs a question that is answered by drawing. The first finished stroke tells the engine that
 * there is an answer, and judging then shows the model and counts the question as right. The hint
 * can be opened and closed before that, and backClean removes both hint and ink.
 */
#include "exams/questions/writing/write_exam_group.h"

#include "exams/engine/exam_player.h"
#include "exams/screen/exam_group.h"
#include "shell/config.h"

namespace exams {

WriteExamGroup::WriteExamGroup(ExamGroup* screen)
    : Question(screen)
{
    m_handWriteArea.addEventListener(HandWriteUi::STROKE_END, this, &WriteExamGroup::noteTouch);
}

void WriteExamGroup::initChooseExam(const ExamItemRef& item)
{
    ask(item, shell::Config::text("exam.oo"));
    engine().localPractise = Direction::WordToCn;
    m_swfStr = toolkit::strokeClipStem(kana().img);
}

void WriteExamGroup::playMp3()
{
    examPlayer().playMp3(kana());
}

void WriteExamGroup::showHint()
{
    assign(m_showsTip, true);
    // Without a stem there are no stroke clips to load, and the hint is the still model alone.
    if (m_swfStr.isEmpty())
        return;
    m_leftSwf.load(m_swfStr + "-1");
    m_rightSwf.load(m_swfStr + "-2");
    m_leftSwf.setVisible(true);
    m_rightSwf.setVisible(true);
}

void WriteExamGroup::hideHint()
{
    assign(m_showsTip, false);
    for (toolkit::StrokeClip* clip : {&m_leftSwf, &m_rightSwf}) {
        clip->setVisible(false);
        clip->unload();
    }
}

void WriteExamGroup::noteTouch()
{
    // The flag is cleared by the first stroke, so further strokes do not report an answer again.
    if (std::exchange(m_noUp, false))
        engine().upAnswer();
}

void WriteExamGroup::judge()
{
    assign(m_showsTip, true);
    // None of the bar's states leads to the Write type, so the button is set directly.
    screen().resultGroup()->sureBtn()->setButtonType(SureButton::Type::Write);
    engine().countRight();
}

void WriteExamGroup::backClean()
{
    hideHint();
    m_handWriteArea.clearAll();
    Question::backClean();
}

} // namespace exams
