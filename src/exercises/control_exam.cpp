/*
 * Judges the presented exercise and turns the action button's captions into checking, moving on or
 * restarting. startExam binds the view and zeroes the counts. getPresentExam has to follow before
 * a chip is placed or an answer checked, since those steps work on m_arrayExam directly.
 */
#include "exercises/control_exam.h"

#include "exercises/array_exam_view.h"
#include "media/sound/players.h"
#include "shell/config.h"

namespace exercises {
namespace {

using shell::Config;
using State = ExamStateGroup::State;

media::SoundPlayer& player()
{
    return media::exercise::CustomPlayMp3::getStance();
}

} // namespace

ControlExam::ControlExam(Token) {}

ControlExam::~ControlExam() = default;

QString ControlExam::checkCommand()
{
    return Config::text("sorvane.ListClass.newList.btn.one");
}

QString ControlExam::nextCommand()
{
    return Config::text("sorvane.ListClass.newList.btn.four");
}

QString ControlExam::restartCommand()
{
    return Config::text("sorvane.ListClass.newList.btn.five");
}

void ControlExam::startExam(ArrayExamView& view)
{
    m_examView = &view;
    setCounts(0, 0);
}

void ControlExam::getPresentExam(ArrayExamGroup& exercise)
{
    m_arrayExam = &exercise;
    exercise.playLine();
}

void ControlExam::upAnswer(toolkit::ArrayButton& chip)
{
    m_arrayExam->resultGroup()->setState(State::Select);
    m_arrayExam->answerGroup()->decideAddElement(chip);
}

void ControlExam::resetArrayAnswer(toolkit::CopyArrayButton& chip)
{
    m_arrayExam->answerGroup()->resetArryAnswer(chip);
}

void ControlExam::estimateExam(const QString& caption)
{
    // Commands are matched by their text, so the caption must be in the current language; any
    // other text does nothing.
    if (caption == checkCommand()) {
        check();
    } else if (caption == nextCommand()) {
        player().stopMp3Sound();
        m_examView->gotoNextExam();
    } else if (caption == restartCommand()) {
        m_examView->reCreatExam();
    }
}

void ControlExam::cleanAll()
{
    player().stopMp3Sound();
    // The pointer is null before the first exercise and after the presented one is destroyed.
    if (m_arrayExam)
        m_arrayExam->cleanAll();
    setCounts(0, 0);
}

void ControlExam::check()
{
    // Both chip areas are locked, so that the judged answer stays as it was under the verdict.
    m_arrayExam->arrayGroup()->setEnabled(false);
    m_arrayExam->answerGroup()->setEnabled(false);

    // Texts are compared, so two equal segments may stand in either order.
    const bool isRight = m_arrayExam->answerGroup()->captions() == m_arrayExam->arrayAc();
    m_arrayExam->resultGroup()->setState(isRight ? State::Right : State::Wrong);
    // The bool adds 1 or 0: after 3 right and 1 wrong, another wrong answer gives 3 and 2.
    setCounts(m_rightNum + isRight, m_wrongNum + !isRight);
    player().playMp3(isRight ? "Asset/right.mp3" : "Asset/wrong.mp3");
}

void ControlExam::setCounts(int right, int wrong)
{
    m_rightNum = right;
    m_wrongNum = wrong;
    if (m_examView)
        m_examView->progress()->setAnswerState(right, wrong);
}

} // namespace exercises
