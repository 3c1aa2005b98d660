#pragma once

#include "exercises/exercise.h"
#include "exercises/result/sure_button.h"
#include "shell/answers/result_bar.h"

namespace exercises {

/// The result bar of an exercise, which shows and plays the line after a wrong answer.
class ExamStateGroup : public shell::ResultBar {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its exercise")
    Q_PROPERTY(QString explain READ explain CONSTANT)
    Q_PROPERTY(qreal titleSize READ getTitleSize CONSTANT)
public:
    ExamStateGroup(QObject* host, const Exercise& examAc, bool isLast);

    /// The line, as a wrong answer shows it.
    QString explain() const { return m_examAc.jSub; }
    qreal getTitleSize() const;
    SureButton* sureBtn() override { return &m_sureBtn; }

    Q_INVOKABLE void playLine() const;

private:
    const Exercise& m_examAc;
    SureButton m_sureBtn;
};

} // namespace exercises
