/*
 * Takes an exam from its first question to its result. initExam lets the engine prepare the items,
 * and realStart then puts the first question in the centre. For each further step creatOtherExam
 * builds the next question beside it, and gotoNextExam slides it in and binds it to the engine, or
 * brings the result instead. The two share m_acNum, so they must run in that order. Every way out
 * ends in CLOSE_EVENT, after a request to stay if a rated exam is still under way.
 */
#include "exams/screen/exam_group.h"

#include "exams/engine/exam_player.h"
#include "exams/questions/sound/dialogue_sound_group.h"
#include "exams/screen/celebrate_group.h"
#include "shell/config.h"

namespace exams {
namespace {

using namespace std::chrono_literals;
using shell::Config;

constexpr auto leaveMoveTime = 260ms;
// The top of the leave panel, as a share of the screen's height.
constexpr qreal leaveParked = 1;
constexpr qreal leaveRaised = 0.54;

ExamAs& engine()
{
    return ExamAs::getInstance();
}

} // namespace

ExamGroup::ExamGroup(QObject* host)
    : Panel(host)
    , m_leaveMove(&m_leaveGroup, "y", leaveMoveTime)
{
    // Parked at the lower edge, the panel has its whole way to travel when it is first raised.
    m_leaveGroup.setY(leaveParked);
    m_leaveGroup.addEventListener(LeaveTipGroup::NO_LEAVE_EVENT, this, &ExamGroup::stay);
    m_leaveGroup.addEventListener(LeaveTipGroup::SURE_LEAVE_EVENT, this, &ExamGroup::close);
    m_breakTip.addEventListener(BreakThroughTip::BREAK_THROUGH_EVENT, this,
                                [this] { m_breakTip.setVisible(false); });
    m_breakTip.addEventListener(BreakThroughTip::CLOSE_EXAM_EVENT, this, &ExamGroup::close);
}

void ExamGroup::initExam(const ExamParent& parent, const ExamInput& list)
{
    engine().generateExamAc(parent, list, [this] { realStart(); });
}

void ExamGroup::realStart()
{
    m_ac = engine().examData();
    engine().startExam(*this);
    if (m_ac.isEmpty()) {
        m_isLast = true;
        assign(m_hasNoQuestions, true);
        m_breakTip.setVisible(false);
        offerToFinish();
        return;
    }

    // The first item decides the progress display for the whole exam.
    m_progress.setState(isDialogueLine(m_ac.first()->type) ? ProgressGroup::State::Normal
                                                           : ProgressGroup::State::Exam);
    // bindCenter dereferences the view in the centre, so the question has to be there first.
    m_questions.putInCenter(creatExam());
    m_resultGroup.setState(ExamStateGroup::State::Disable);
    bindCenter();
}

Question* ExamGroup::creatExam()
{
    const ExamItemRef& item = m_ac.at(m_acNum);
    m_resultGroup.sureBtn()->setShowStr(isDialogueLine(item->type) ? Config::text("exam.f")
                                                                   : Config::text("exam.b"));
    return makeQuestion(*this, item);
}

toolkit::Panel* ExamGroup::creatResult()
{
    auto* result = new CelebrateGroup(this);
    engine().isExam() ? result->setExamLast() : result->setTestLast(engine().localExamType());
    return result;
}

void ExamGroup::bindCenter()
{
    // The cast holds only while a question is in the centre. gotoNextExam therefore does not call
    // this once the result has slid in.
    engine().getPresentExam(static_cast<Question&>(*m_questions.centerGroup()));
    // The index counts from 0, so the third of ten questions shows (2 + 1) / 10 = 0.3.
    m_progress.setProgress(qreal(m_acNum + 1) / qreal(m_ac.size()));
}

void ExamGroup::creatOtherExam()
{
    // The index moves on even when nothing is left to build. With five questions, the call after
    // the last one raises it from 4 to 5, and gotoNextExam takes that as the end.
    if (++m_acNum < m_ac.size())
        m_questions.putInOther(creatExam());
}

void ExamGroup::gotoNextExam()
{
    // A failed challenge ends at once, even if questions remain.
    m_isLast = engine().isBreakFail() || m_acNum >= m_ac.size();
    if (m_isLast) {
        // Only an exam that ran to its end is reported as finished.
        if (!engine().isBreakFail())
            engine().setFinishExam();
        m_questions.putInOther(creatResult());
    }
    // Binding waits for the slide to end, because until then the former question is still the
    // centre.
    m_questions.slide([this] { m_isLast ? offerToFinish() : bindCenter(); });
}

void ExamGroup::addNextSound()
{
    // Past the end, value() yields a null item, so the test below covers both the end of the list
    // and a change of kind.
    const ExamItemRef next = m_ac.value(m_acNum + 1);
    if (!next || !isDialogueLine(next->type)) {
        creatOtherExam();
        gotoNextExam();
        return;
    }

    // No slide takes place here, so the index is advanced by hand before bindCenter uses it.
    ++m_acNum;
    // The cast relies on a dialogue being in the centre, so this method may be called only while
    // one is shown.
    static_cast<DialogueSoundGroup*>(m_questions.centerGroup())->addNextSound(next);
    bindCenter();
    if (next == m_ac.last()) {
        m_resultGroup.sureBtn()->setShowStr(Config::text("exam.gg"));
        m_resultGroup.sureBtn()->setButtonText(Config::text("exam.gg"));
    }
}

void ExamGroup::offerToFinish()
{
    m_resultGroup.sureBtn()->setShowStr(Config::text("exam.gg"));
    m_resultGroup.setState(ExamStateGroup::State::Select);
}

void ExamGroup::closeExam()
{
    // An empty exam, or one already showing its result, closes without asking.
    const bool isUnderWay = !m_isLast && !m_ac.isEmpty();
    if (isUnderWay && engine().isExam())
        askToLeave();
    else
        close();
}

void ExamGroup::androidBack()
{
    // While the introduction is visible the exam has not really begun, so going back closes it
    // without the request to stay.
    if (m_breakTip.isVisible())
        close();
    else if (m_isLeaving)
        stay();
    else
        closeExam();
}

void ExamGroup::askToLeave()
{
    assign(m_isLeaving, true);
    m_leaveGroup.setVisible(true);
    m_leaveMove.playTo(leaveRaised);
}

void ExamGroup::stay()
{
    assign(m_isLeaving, false);
    // The panel is hidden only after it has moved down, or the movement would not be seen.
    m_leaveMove.playTo(leaveParked, [this] { m_leaveGroup.setVisible(false); });
}

void ExamGroup::backClean()
{
    m_questions.empty();
    examPlayer().cleanMp3();
    engine().cleanWrong();
}

} // namespace exams
