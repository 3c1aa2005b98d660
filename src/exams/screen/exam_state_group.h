#pragma once

#include "exams/screen/sure_button.h"
#include "shell/answers/result_bar.h"
#include "shell/screen_share.h"

namespace exams {

/// The result bar under every question: the verdict, the correct answer and the action button.
class ExamStateGroup : public shell::ResultBar {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(QString explain READ explain NOTIFY changed)
    Q_PROPERTY(QString explainImg READ explainImg NOTIFY changed)
    Q_PROPERTY(qreal titleSize READ getTitleSize CONSTANT)
public:
    using ResultBar::ResultBar;

    /// Takes the correct answer: a text, or the path of a picture.
    void setRight(const QString& answer) { assign(m_answer, answer); }
    QString explain() const { return isPicture() ? QString() : m_answer; }
    QString explainImg() const { return isPicture() ? m_answer : QString(); }

    static qreal getTitleSize() { return shell::screenShare(0.02, 0.03); }
    SureButton* sureBtn() override { return &m_sureBtn; }

private:
    bool isPicture() const { return m_answer.contains("jpg"); }

    QString m_answer;
    SureButton m_sureBtn{this};
};

} // namespace exams
