/*
 * Narrows the typing question to a single field, while keys, selection and judging stay with the
 * base class.
 */
#pragma once

#include "exams/questions/typing/typing_question.h"

namespace exams {

/// Has the learner type one word.
class FillWordExamGroup : public exams::TypingQuestion {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(exams::FillWordButton* fillBtn READ fillBtn CONSTANT)
public:
    using TypingQuestion::TypingQuestion;

    void initFillExam(const ExamItemRef& item);

    QString title() const { return item().title; }
    // Needs initFillExam to have run, since that adds the field at index 0.
    FillWordButton* fillBtn() { return fields()->at(0); }
};

} // namespace exams
