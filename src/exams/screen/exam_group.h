#pragma once

#include "exams/questions/question.h"
#include "exams/screen/exam_state_group.h"
#include "exams/screen/exam_tips.h"
#include "exams/screen/question_slots.h"
#include "shell/answers/answer_progress.h"

namespace exams {

using ProgressGroup = shell::AnswerProgress;

/// The screen of one exam: it builds, slides and cleans the questions, and tells its opener when to close it.
class ExamGroup : public toolkit::Panel,
                  public toolkit::IAndroidBack,
                  public toolkit::IBackClean,
                  public toolkit::IBackClose {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its opener")
    Q_PROPERTY(shell::AnswerProgress* progress READ progress CONSTANT)
    Q_PROPERTY(exams::QuestionSlots* questions READ questions CONSTANT)
    Q_PROPERTY(exams::ExamStateGroup* resultGroup READ resultGroup CONSTANT)
    Q_PROPERTY(exams::LeaveTipGroup* leaveGroup READ leaveGroup CONSTANT)
    Q_PROPERTY(exams::BreakThroughTip* breakTip READ breakTip CONSTANT)
    Q_PROPERTY(bool noClickRect READ noClickRect NOTIFY changed)
    Q_PROPERTY(bool isLeaving READ isLeaving NOTIFY changed)
    Q_PROPERTY(bool hasNoQuestions READ hasNoQuestions NOTIFY changed)
public:
    /// The opener then reads the outcome from ExamAs, calls `backClean` and removes the screen.
    static inline const QString CLOSE_EVENT = "closeEvent";

    explicit ExamGroup(QObject* host);

    /// Shows the introduction of a challenge. It comes before `initExam`.
    void addBreakThroughGroup() { m_breakTip.setVisible(true); }
    /// The first question is built and bound before this returns.
    void initExam(const ExamParent& parent, const ExamInput& list = {});

    /// Builds the next question outside the screen.
    void creatOtherExam();
    /// Slides on, to the next question or to the result.
    void gotoNextExam();
    /// Adds the next line to the dialogue in the centre, or slides on when that has ended.
    void addNextSound();
    Q_INVOKABLE void closeExam();

    void androidBack() override;
    void backClose() override { androidBack(); }
    void backClean() override;

    ProgressGroup* progress() { return &m_progress; }
    QuestionSlots* questions() { return &m_questions; }
    ExamStateGroup* resultGroup() { return &m_resultGroup; }
    /// Its `y` is a share of the screen's height.
    LeaveTipGroup* leaveGroup() { return &m_leaveGroup; }
    BreakThroughTip* breakTip() { return &m_breakTip; }

    /// Whether touches are kept from the question, as they are while a wrong pair is on show.
    bool noClickRect() const { return m_noClickRect; }
    void setNoClickRect(bool isShown) { assign(m_noClickRect, isShown); }
    bool isLeaving() const { return m_isLeaving; }
    bool hasNoQuestions() const { return m_hasNoQuestions; }

private:
    void realStart();
    Question* creatExam();
    Panel* creatResult();
    void bindCenter();
    void offerToFinish();
    void askToLeave();
    void stay();
    void close() { dispatchEvent(CLOSE_EVENT); }

    QList<ExamItemRef> m_ac;
    /// The index of the question built last.
    int m_acNum = 0;
    /// No question is left to answer.
    bool m_isLast = false;
    bool m_hasNoQuestions = false;
    bool m_noClickRect = false;
    bool m_isLeaving = false;

    ProgressGroup m_progress{this};
    QuestionSlots m_questions{this};
    ExamStateGroup m_resultGroup{this};
    LeaveTipGroup m_leaveGroup{this, Hidden};
    BreakThroughTip m_breakTip{this, Hidden};
    toolkit::Effect m_leaveMove;
};

} // namespace exams
