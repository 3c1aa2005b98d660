#pragma once

#include "exams/questions/choice/choice_question.h"

namespace exams {

/// Shows a kana or a word, and has the learner pick its reading or meaning.
class ChooseWordGroup : public exams::ChoiceQuestion {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(QString examTitle READ examTitle CONSTANT)
    Q_PROPERTY(int titleSize READ titleSize CONSTANT)
    Q_PROPERTY(bool hasSound READ hasSound CONSTANT)
public:
    using ChoiceQuestion::ChoiceQuestion;

    void initChooseExam(const ExamItemRef& item);

    QString examTitle() const { return item().rightAc->eSub; }
    int titleSize() const;
    /// In a challenge the sound would give the answer away.
    bool hasSound() const { return !engine().isBreakExam(); }

    Q_INVOKABLE void playMp3();

private:
    QString captionOf(const Term& option) const override { return option.cSub; }
    void optionTapped(const Term& option) override;
};

} // namespace exams
