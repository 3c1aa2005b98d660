#pragma once

#include "exams/questions/question.h"
#include "toolkit/chips/answer_array_group.h"
#include "toolkit/chips/array_group.h"

namespace exams {

/// Has the learner put chips in order: the segments of a sentence, or four words as the prompt lists them.
class ArrayExamGroup : public exams::Question {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(QString sub READ sub CONSTANT)
    Q_PROPERTY(bool hasSound READ hasSound CONSTANT)
    Q_PROPERTY(bool asksForMeanings READ asksForMeanings CONSTANT)
    Q_PROPERTY(toolkit::ArrayGroup* arrayGroup READ arrayGroup CONSTANT)
    Q_PROPERTY(toolkit::AnswerArrayGroup* answerGroup READ answerGroup CONSTANT)
public:
    explicit ArrayExamGroup(ExamGroup* screen);

    void initArrayExam(const ExamItemRef& item);

    /// The prompt.
    QString sub() const;
    bool hasSound() const { return m_direction != Direction::CnToWord; }
    /// The prompt lists words, and the chips show their meanings.
    bool asksForMeanings() const { return !isSentence() && m_direction == Direction::WordToCn; }

    toolkit::ArrayGroup* arrayGroup() { return &m_arrayGroup; }
    toolkit::AnswerArrayGroup* answerGroup() { return &m_answerGroup; }

    Q_INVOKABLE void playPrompt();

    void judge() override;
    void backClean() override;

private:
    bool isSentence() const { return item().type == QuestionKind::Array; }
    QStringList captionsOf(const QList<TermRef>& terms) const;
    void place(toolkit::ArrayButton& chip);
    void resetArrayAnswer(toolkit::CopyArrayButton& chip);
    void playChip(const toolkit::ArrayButton& chip) const;

    Direction m_direction = Direction::WordToCn;
    /// What the chips of the pool stand for.
    QList<TermRef> m_pool;
    toolkit::ArrayGroup m_arrayGroup{this};
    toolkit::AnswerArrayGroup m_answerGroup{this};
};

} // namespace exams
