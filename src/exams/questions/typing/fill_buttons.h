#pragma once

#include "exams/engine/exam_item.h"
#include "toolkit/panels/panel.h"

namespace exams {

/// A field that an answer is typed into.
class FillWordButton : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its question")
    Q_PROPERTY(QString rightStr READ rightStr CONSTANT)
    Q_PROPERTY(QString resultTxt READ resultTxt NOTIFY changed)
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(bool showsTip READ showsTip NOTIFY changed)
public:
    enum class State { Normal, Disable, Select, WrongSelect, RightSelect };
    Q_ENUM(State)

    FillWordButton(QObject* host, QString rightStr);

    const QString& rightStr() const { return m_rightStr; }
    /// What has been typed.
    const QString& resultTxt() const { return m_resultTxt; }
    void setResultTxt(const QString& text) { assign(m_resultTxt, text); }
    State state() const { return m_state; }
    void setState(State state) { assign(m_state, state); }
    /// The expected text is shown in place of the typed one.
    bool showsTip() const { return m_showsTip; }

    /// Judges the text, letter for letter.
    bool check();
    bool isCheck() const { return m_state == State::WrongSelect || m_state == State::RightSelect; }

    Q_INVOKABLE virtual void tap() {}

protected:
    void setShowsTip(bool show) { assign(m_showsTip, show); }

private:
    QString m_rightStr;
    QString m_resultTxt;
    State m_state = State::Normal;
    bool m_showsTip = false;
};

/// The field for one form of a verb, beside its pronoun.
class FillVerbsButton : public exams::FillWordButton {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its question")
    Q_PROPERTY(QString leftStr READ leftStr CONSTANT)
public:
    /// Bubbles, until the field has been judged.
    static inline const QString TAP_FIELD = "tapField";

    FillVerbsButton(QObject* host, QString pronoun, const Card& form);

    const QString& leftStr() const { return m_leftStr; }
    /// Shows and plays the expected form, or hides it.
    void controlTips(bool show);

    void tap() override;

private:
    QString m_leftStr;
    TermRef m_btnData;
};

} // namespace exams
