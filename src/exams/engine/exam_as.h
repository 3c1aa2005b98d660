#pragma once

#include "exams/engine/exam_request.h"
#include "exams/engine/wrong_book.h"
#include "toolkit/singleton.h"

#include <QPointer>

namespace exams {

class ExamGroup;
class Question;

/// Which side of a word a question shows, and so which side it asks for.
enum class Direction { WordToCn, CnToWord, Exam };

/// How an answer was judged.
struct Verdict {
    bool isRight = false;
    /// What the result bar shows after a wrong answer.
    QString correction = {};
    /// A right answer is good enough to take the question out of the wrong-answer book.
    bool mendsMiss = true;
};

/// The one exam engine: it runs the action button's commands, counts, rates and keeps the wrong-answer book.
/// What an answer is and whether it is right is each question's own matter.
class ExamAs : public toolkit::Singleton<ExamAs> {
public:
    explicit ExamAs(Token);
    ~ExamAs();

    /// Builds the questions, and calls `start` before it returns.
    void generateExamAc(const ExamParent& parent, const ExamInput& list, const std::function<void()>& start);
    void startExam(ExamGroup& screen);
    /// Binds the view that has become the question in the centre.
    void getPresentExam(Question& view);
    /// Forgets a view that leaves the screen.
    void cleanAll(const Question& view);
    /// Takes what a review has corrected out of the book.
    void cleanWrong();

    /// The action button's caption is its command.
    void estimateExam(const QString& caption);
    /// The question in the centre has an answer that can be confirmed.
    void upAnswer();
    /// It no longer has one.
    void dropAnswer();
    void showResultState(const Verdict& verdict);
    void countRight();
    void countWrong();

    unsigned getExamRate() const;
    ExamType startExamType() const { return m_parent.type; }
    bool isExam() const { return isRated(m_parent.type); }
    bool isBreakExam() const { return isBreakThrough(m_parent.type); }
    bool isBreakFail() const;
    /// Every question has been answered. This and the counts stay as they are until the next exam.
    bool isFinishExam() const { return m_isFinishExam; }
    void setFinishExam() { m_isFinishExam = true; }
    unsigned rightNum() const { return m_rightNum; }
    unsigned wrongNum() const { return m_wrongNum; }

    const QList<toolkit::Ref<ExamItem>>& examData() const { return m_examData; }
    unsigned allExamNum() const { return unsigned(m_examData.size()); }
    /// The question in the centre, or the one that was there last.
    const ExamItem& examAc() const { return *m_examAc; }
    QuestionKind localExamType() const { return m_examAc->type; }
    const Questions& wrongAc() const { return m_book.questions(); }

    /// The direction of the question that set one last.
    Direction localPractise = Direction::WordToCn;

private:
    bool isReview() const { return m_parent.type == ExamType::WrongTest; }
    void confirm();
    void carryOn();
    void noteMiss();
    void showCounts();

    ExamParent m_parent;
    QList<toolkit::Ref<ExamItem>> m_examData;
    toolkit::Ref<ExamItem> m_examAc = toolkit::makeRef<ExamItem>();
    unsigned m_rightNum = 0;
    unsigned m_wrongNum = 0;
    bool m_isFinishExam = false;
    WrongBook m_book;
    QPointer<ExamGroup> m_screen;
    QPointer<Question> m_view;
};

} // namespace exams
