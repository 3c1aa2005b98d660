/*
 * Runs the exercises with at most two panels alive, the presented one at index 0 and the next one
 * waiting at index 1. reCreatExam builds a run from m_ac, and gotoNextExam slides the waiting
 * panel in. endSlide then drops the old panel, presents the new one and builds its successor.
 */
#include "exercises/array_exam_view.h"

#include "exercises/control_exam.h"
#include "media/sound/players.h"
#include "shell/screen_share.h"

namespace exercises {
namespace {

constexpr platform::Duration slideTime{320};

} // namespace

ArrayExamView::ArrayExamView(QObject* host, Visibility visibility)
    : Panel(host, visibility)
    , m_controlMove(this, "slid", slideTime, QEasingCurve::InOutCubic)
{
    m_progress.setState(ProgressGroup::State::Exam);
}

void ArrayExamView::start(const QList<records::LessonLine>& lines)
{
    // A run without exercises counts as built too, so new lines are ignored until cleanAll drops
    // it.
    if (m_ac)
        return resetExam();
    m_ac = exercisesOf(lines);
    reCreatExam();
}

void ArrayExamView::gotoNextExam()
{
    // On the last exercise nothing waits at index 1, so there is no slide.
    if (m_controlMove.isPlaying() || m_groups.count() < 2)
        return;
    m_groups.at(0)->setEnabled(false);
    m_groups.at(1)->setVisible(true);
    m_controlMove.play(0, 1, [this] { endSlide(); });
}

void ArrayExamView::reCreatExam()
{
    emptySlots();
    ControlExam::getInstance().startExam(*this);
    creatExam();
    creatExam();
    resetExam();
}

void ArrayExamView::backEvent()
{
    m_controlMove.end();
    media::exercise::CustomPlayMp3::getStance().stopMp3Sound();
}

void ArrayExamView::cleanAll()
{
    m_ac.reset();
    ControlExam::getInstance().cleanAll();
    emptySlots();
}

qreal ArrayExamView::getTopY() const
{
    return shell::screenShare(0.12, 0.25);
}

qreal ArrayExamView::getExamY() const
{
    return shell::screenShare(0.16, 0.32);
}

void ArrayExamView::creatExam()
{
    if (m_acNum >= m_ac->size())
        return;
    m_groups.add(m_ac->at(m_acNum), m_acNum == m_ac->size() - 1);
    ++m_acNum;
}

void ArrayExamView::resetExam()
{
    m_progress.setVisible(!m_groups.isEmpty());
    if (m_groups.isEmpty())
        return;

    ArrayExamGroup& current = *m_groups.at(0);
    current.setVisible(true);
    current.setEnabled(true);
    ControlExam::getInstance().getPresentExam(current);
    // Built exercises less the waiting one give the position: with 5 exercises, the first shows (2
    // - 1) / 5 = 0.2 and the last 5 / 5 = 1.
    const int waiting = m_groups.count() - 1;
    m_progress.setProgress(qreal(m_acNum - waiting) / qreal(m_ac->size()));
}

void ArrayExamView::endSlide()
{
    m_groups.at(0)->cleanAll();
    m_groups.removeAt(0);
    assign(m_slid, 0, &ArrayExamView::slidChanged);
    resetExam();
    creatExam();
}

void ArrayExamView::emptySlots()
{
    m_controlMove.stop();
    assign(m_slid, 0, &ArrayExamView::slidChanged);
    for (ArrayExamGroup* group : m_groups)
        group->cleanAll();
    m_groups.clear();
    m_acNum = 0;
}

} // namespace exercises
