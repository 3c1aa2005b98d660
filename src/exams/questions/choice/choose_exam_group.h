#pragma once

#include "exams/questions/choice/choice_question.h"

namespace exams {

/// A multiple-choice question of an exam text. Its options have no sound.
class ChooseExamGroup : public exams::ChoiceQuestion {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(QString examTitle READ examTitle CONSTANT)
public:
    using ChoiceQuestion::ChoiceQuestion;

    void initChooseExam(const ExamItemRef& item);
    QString examTitle() const { return item().title; }

private:
    QString captionOf(const Term& option) const override { return option.option; }
};

} // namespace exams
