#pragma once

#include "toolkit/panels/effect.h"
#include "toolkit/panels/interfaces.h"
#include "toolkit/panels/panel.h"
#include "toolkit/panels/timer.h"

namespace shell {

/// The feedback form. Its box of inputs rises above the on-screen keyboard.
class FeedBackGroup : public toolkit::Panel, public toolkit::IBackClean {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the side menu")
    Q_PROPERTY(QString nameTxt MEMBER m_nameTxt NOTIFY changed)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY changed)
    Q_PROPERTY(QString questionStr MEMBER m_questionStr NOTIFY changed)
    Q_PROPERTY(bool hasLinks MEMBER m_hasLinks NOTIFY changed)
    Q_PROPERTY(toolkit::Panel* typeGroup READ typeGroup CONSTANT)
    Q_PROPERTY(qreal typeGroupHeight READ typeGroupHeight CONSTANT)
public:
    static inline const QString OPEN_USE_QUESTION_EVENT = "openUseQuestionEvent";

    explicit FeedBackGroup(QObject* host);

    void setVisible(bool visible) override;
    /// Lowers a lifted box, or else hides the form.
    void backClean() override;

    Panel* typeGroup() { return &m_typeGroup; }
    qreal typeGroupHeight() const;

    /// The question input has raised the keyboard.
    Q_INVOKABLE void lift();
    /// Takes the focus from the inputs and lowers the box.
    Q_INVOKABLE void stopTyping();
    Q_INVOKABLE void submit();
    Q_INVOKABLE void close() { setVisible(false); }
    Q_INVOKABLE void openQuestions() { dispatchEvent(OPEN_USE_QUESTION_EVENT); }

signals:
    void focusTaken();

private:
    void meetKeyboard();
    void send();

    QString m_nameTxt;
    QString m_email;
    QString m_questionStr;
    bool m_hasLinks = true;

    Panel m_typeGroup{this};
    toolkit::Effect m_yUp;
    toolkit::Timer m_keyboardRise{this};
    /// The keyboard's upper edge; 0 until it is known.
    qreal m_keyHeight = 0;
    bool m_isLifted = false;
};

} // namespace shell
