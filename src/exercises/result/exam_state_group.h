#pragma once

#include "exercises/exercise.h"
#include "exercises/result/sure_button.h"

namespace exercises {

/// The foot of an exercise: its action button and, once it is judged, the verdict.
class ExamStateGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its exercise")
    Q_PROPERTY(bool isRight READ isRight NOTIFY changed)
    Q_PROPERTY(bool isWrong READ isWrong NOTIFY changed)
    Q_PROPERTY(QString explain READ explain CONSTANT)
    Q_PROPERTY(qreal titleSize READ getTitleSize CONSTANT)
    Q_PROPERTY(exercises::SureButton* sureBtn READ sureBtn CONSTANT)
public:
    enum class State { Disable, Select, Right, Wrong };

    ExamStateGroup(QObject* host, const Exercise& examAc, bool isLast);

    void setState(State state);
    bool isRight() const { return m_state == State::Right; }
    bool isWrong() const { return m_state == State::Wrong; }
    /// The line, as a wrong answer shows it.
    QString explain() const { return m_examAc.jSub; }
    qreal getTitleSize() const;
    SureButton* sureBtn() { return &m_sureBtn; }

    Q_INVOKABLE void playLine() const;

private:
    const Exercise& m_examAc;
    State m_state = State::Disable;
    SureButton m_sureBtn;
};

} // namespace exercises
