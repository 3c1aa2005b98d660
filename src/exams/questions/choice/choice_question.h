#pragma once

#include "exams/questions/question.h"

namespace exams {

/// A question with a list of options, of which the learner picks one.
class ChoiceQuestion : public exams::Question {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(QStringList examOptionList READ examOptionList CONSTANT)
    Q_PROPERTY(QList<bool> japaneseOptions READ japaneseOptions CONSTANT)
    Q_PROPERTY(qreal listGap READ getListGap CONSTANT)
    Q_PROPERTY(int picked READ picked NOTIFY changed)
    Q_PROPERTY(bool takesPicks READ takesPicks NOTIFY changed)
public:
    using Question::Question;

    QStringList examOptionList() const;
    /// For each option, whether it is Japanese, to be drawn in Japanese glyph forms.
    QList<bool> japaneseOptions() const;
    /// The index of the selected option, or -1.
    int picked() const { return m_picked; }
    bool takesPicks() const { return m_takesPicks; }

    Q_INVOKABLE void pick(int index);

    void becomeCurrent() override { assign(m_takesPicks, true); }
    void judge() override;

protected:
    virtual QString captionOf(const Term& option) const = 0;
    virtual void optionTapped(const Term&) {}

private:
    int m_picked = -1;
    bool m_takesPicks = false;
};

} // namespace exams
