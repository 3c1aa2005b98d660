#pragma once

#include "exercises/result/exam_state_group.h"
#include "toolkit/chips/answer_array_group.h"
#include "toolkit/chips/array_group.h"
#include "toolkit/panels/interfaces.h"

namespace exercises {

/// One exercise: the line's translation, the pool of its segments, the answer rows and the result panel.
class ArrayExamGroup : public toolkit::Panel, public toolkit::IClean {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exercise screen")
    Q_PROPERTY(QString examTitle READ examTitle CONSTANT)
    Q_PROPERTY(toolkit::ArrayGroup* arrayGroup READ arrayGroup CONSTANT)
    Q_PROPERTY(toolkit::AnswerArrayGroup* answerGroup READ answerGroup CONSTANT)
    Q_PROPERTY(exercises::ExamStateGroup* resultGroup READ resultGroup CONSTANT)
public:
    /// It starts hidden, and takes no taps until it is presented.
    ArrayExamGroup(QObject* host, Exercise examAc, bool isLast);

    void cleanAll() override;

    QString examTitle() const { return m_examAc.cSub; }
    /// The right answer.
    const QStringList& arrayAc() const { return m_examAc.listAc; }
    toolkit::ArrayGroup* arrayGroup() { return &m_arrayGroup; }
    toolkit::AnswerArrayGroup* answerGroup() { return &m_answerGroup; }
    ExamStateGroup* resultGroup() { return &m_resultGroup; }

    Q_INVOKABLE void playLine() const { m_resultGroup.playLine(); }

private:
    void initArrayExam();

    Exercise m_examAc;
    toolkit::ArrayGroup m_arrayGroup{this};
    toolkit::AnswerArrayGroup m_answerGroup{this};
    ExamStateGroup m_resultGroup;
};

} // namespace exercises
