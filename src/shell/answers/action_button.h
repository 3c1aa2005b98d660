#pragma once

#include "toolkit/panels/panel.h"

namespace shell {

/// The one button under a question of an exercise or an exam. Its caption is the command that a tap gives.
class ActionButton : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its result bar")
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(Type buttonType READ buttonType NOTIFY changed)
public:
    /// `Write` follows an answer that gets no verdict.
    enum class Type { Unset, Disable, Sure, Right, Wrong, Write };
    Q_ENUM(Type)

    explicit ActionButton(QObject* host)
        : Panel(host)
    {
        setEnabled(false);
    }

    Type buttonType() const { return m_type; }
    virtual void setButtonType(Type type)
    {
        assign(m_type, type);
        setEnabled(type != Type::Disable);
    }

    virtual QString buttonText() const = 0;
    Q_INVOKABLE virtual void tap() = 0;

protected:
    bool isAnswered() const
    {
        return m_type == Type::Right || m_type == Type::Wrong || m_type == Type::Write;
    }

private:
    Type m_type = Type::Unset;
};

} // namespace shell
