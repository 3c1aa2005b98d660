#pragma once

#include "exams/screen/sure_button.h"

namespace exams {

/// The result bar under every question: the verdict, the correct answer and the action button.
class ExamStateGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(QString explain READ explain NOTIFY changed)
    Q_PROPERTY(QString explainImg READ explainImg NOTIFY changed)
    Q_PROPERTY(qreal titleSize READ getTitleSize CONSTANT)
    Q_PROPERTY(exams::SureButton* sureBtn READ sureBtn CONSTANT)
public:
    enum class State { Disable, Select, Right, Wrong };
    Q_ENUM(State)

    using Panel::Panel;

    State state() const { return m_state; }
    void setState(State state);

    /// Takes the correct answer: a text, or the path of a picture.
    void setRight(const QString& answer) { assign(m_answer, answer); }
    QString explain() const { return isPicture() ? QString() : m_answer; }
    QString explainImg() const { return isPicture() ? m_answer : QString(); }

    static qreal getTitleSize();
    SureButton* sureBtn() { return &m_sureBtn; }

private:
    bool isPicture() const { return m_answer.contains("jpg"); }

    State m_state = State::Disable;
    QString m_answer;
    SureButton m_sureBtn{this};
};

} // namespace exams
