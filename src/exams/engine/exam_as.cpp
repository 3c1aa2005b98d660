/*
 * Runs an exam from its list of questions to its rating. generateExamAc builds the list, startExam
 * binds the screen, and getPresentExam binds each question that reaches the centre. The action
 * button then alternates between confirming and carrying on, while showResultState takes in the
 * verdict and updates the counts, the result bar and the wrong-answer book. Screen and question
 * are held by QPointer, so they become null when those objects are destroyed.
 */
#include "exams/engine/exam_as.h"

#include "exams/engine/exam_player.h"
#include "exams/engine/rating.h"
#include "exams/lists/question_list.h"
#include "exams/screen/exam_group.h"
#include "shell/config.h"

namespace exams {
namespace {

using shell::Config;

constexpr unsigned errorsThatFailAChallenge = 3;
const QString rightSound = "Asset/Exam/right.mp3";

} // namespace

ExamAs::ExamAs(Token) {}

ExamAs::~ExamAs() = default;

void ExamAs::generateExamAc(const ExamParent& parent, const ExamInput& list,
                            const std::function<void()>& start)
{
    m_parent = parent;
    // The counts are not reset here: they remain those of the last exam until startExam runs.
    m_isFinishExam = false;
    localPractise = Direction::WordToCn;

    m_examData.clear();
    for (const ExamItem& question : questionList(parent, list, wrongAc(), toolkit::random()))
        m_examData.append(toolkit::makeRef(question));
    // Called last, so that whatever it opens finds the list complete.
    start();
}

void ExamAs::startExam(ExamGroup& screen)
{
    m_rightNum = 0;
    m_wrongNum = 0;
    m_screen = &screen;
}

void ExamAs::getPresentExam(Question& view)
{
    m_view = &view;
    m_examAc = view.examAc();
    view.becomeCurrent();
}

void ExamAs::cleanAll(const Question& view)
{
    // The next question may already be bound when the old one leaves, and must then stay bound.
    // m_examAc is kept in either case.
    if (m_view == &view)
        m_view.clear();
}

void ExamAs::cleanWrong()
{
    if (isReview())
        m_book.keepUncorrected(m_examData);
}

void ExamAs::estimateExam(const QString& caption)
{
    if (!m_screen)
        return;
    // Captions are matched against the configured texts, so a button must take its caption from
    // these same entries. Any other caption does nothing.
    if (caption == Config::text("exam.b"))
        confirm();
    else if (caption == Config::text("exam.e") || caption == Config::text("exam.f"))
        carryOn();
    else if (caption == Config::text("exam.gg"))
        m_screen->closeExam();
}

void ExamAs::confirm()
{
    if (!m_view)
        return;
    m_view->judge();
    m_screen->creatOtherExam();
}

void ExamAs::carryOn()
{
    if (!m_view)
        return;
    examPlayer().stopMp3Sound();
    dropAnswer();
    m_view->carryOn();
}

void ExamAs::upAnswer()
{
    m_screen->resultGroup()->setState(ExamStateGroup::State::Select);
}

void ExamAs::dropAnswer()
{
    m_screen->resultGroup()->setState(ExamStateGroup::State::Disable);
}

void ExamAs::showResultState(const Verdict& verdict)
{
    ExamStateGroup& bar = *m_screen->resultGroup();
    if (verdict.isRight) {
        bar.setState(ExamStateGroup::State::Right);
        countRight();
        // Clearing the flag marks the question as corrected, and cleanWrong() acts on that.
        // Outside a review, a right answer leaves an earlier miss in place.
        if (isReview() && verdict.mendsMiss)
            m_examAc->isWrong = false;
        return;
    }
    bar.setRight(verdict.correction);
    bar.setState(ExamStateGroup::State::Wrong);
    countWrong();
    noteMiss();
}

void ExamAs::countRight()
{
    ++m_rightNum;
    showCounts();
    examPlayer().playMp3(rightSound);
}

void ExamAs::countWrong()
{
    ++m_wrongNum;
    showCounts();
}

void ExamAs::noteMiss()
{
    // A question already marked is not added to the book twice, and misses in a challenge are not
    // recorded.
    if (m_examAc->isWrong || isBreakExam())
        return;
    m_examAc->isWrong = true;
    m_book.add(*m_examAc);
}

void ExamAs::showCounts()
{
    m_screen->progress()->setAnswerState(m_rightNum, m_wrongNum);
}

bool ExamAs::isBreakFail() const
{
    // Two wrong answers let a challenge go on and the third fails it; other exams cannot fail this
    // way.
    return isBreakExam() && m_wrongNum >= errorsThatFailAChallenge;
}

unsigned ExamAs::getExamRate() const
{
    // Handwriting cannot be wrong, so it must not earn a chapter's trophy.
    return m_parent.type == ExamType::KanaWriteExam ? 0 : ratingOf(m_wrongNum, allExamNum());
}

} // namespace exams
