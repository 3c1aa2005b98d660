#pragma once

#include "exams/questions/choice/choice_question.h"

namespace exams {

/// A multiple-choice question of an exam text. Its options have no sound.
class ChooseExamGroup : public exams::ChoiceQuestion {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(QString examTitle READ examTitle CONSTANT)
    Q_PROPERTY(bool isTitleJapanese READ isTitleJapanese CONSTANT)
public:
    using ChoiceQuestion::ChoiceQuestion;

    void initChooseExam(const ExamItemRef& item);
    QString examTitle() const { return item().title; }
    /// An exam text may ask and answer in Japanese or in the mother language, which have different glyphs.
    bool isTitleJapanese() const;

private:
    QString captionOf(const Term& option) const override { return option.option; }
};

} // namespace exams
