#pragma once

#include "exams/questions/typing/typing_question.h"

namespace exams {

/// Has the learner type every form of a verb in one tense.
class FillVerbsExamGroup : public exams::TypingQuestion {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(bool offersHint READ offersHint CONSTANT)
public:
    explicit FillVerbsExamGroup(ExamGroup* screen);

    void initMatchExam(const ExamItemRef& item);

    bool offersHint() const { return !engine().isExam(); }
    Q_INVOKABLE void showTypeTips(bool show);
    /// After the last field comes the first.
    Q_INVOKABLE void nextSelectTypeBtn();
};

} // namespace exams
