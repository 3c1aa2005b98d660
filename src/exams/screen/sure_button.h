#pragma once

#include "toolkit/panels/panel.h"
#include "toolkit/panels/timer.h"

namespace exams {

/// The exam's one action button. Its caption is the command that a tap sends to the engine.
class SureButton : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the result bar")
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(Type buttonType READ buttonType NOTIFY changed)
public:
    enum class Type { Unset, Disable, Sure, Right, Wrong, Write };
    Q_ENUM(Type)

    explicit SureButton(QObject* host);

    const QString& buttonText() const { return m_buttonText; }
    void setButtonText(const QString& caption) { assign(m_buttonText, caption); }
    /// The caption while there is no verdict. It shows from the next change of type on.
    void setShowStr(const QString& caption) { m_showStr = caption; }

    Type buttonType() const { return m_type; }
    void setButtonType(Type type);

    Q_INVOKABLE void tap();

private:
    QString m_buttonText;
    QString m_showStr;
    Type m_type = Type::Unset;
    toolkit::Timer m_doubleTap{this};
};

} // namespace exams
