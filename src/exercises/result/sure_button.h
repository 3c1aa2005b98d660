#pragma once

#include "toolkit/panels/panel.h"

#include <QColor>
#include <QProperty>

namespace exercises {

/// The action button of an exercise. Its caption is the command that a tap gives.
class SureButton : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the result panel")
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(QColor faceColor READ faceColor NOTIFY changed)
    Q_PROPERTY(QColor edgeColor READ edgeColor NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
public:
    enum class Type { Disable, Sure, Right, Wrong };

    /// The last exercise offers a restart in place of the next one.
    SureButton(QObject* host, bool isLast);

    void setButtonType(Type type);
    QString buttonText() const;
    QColor faceColor() const;
    QColor edgeColor() const;
    QColor textColor() const;

    Q_INVOKABLE void tap();

private:
    Type m_buttonType = Type::Disable;
    bool m_isLast;
    QPropertyNotifier m_texts;
};

} // namespace exercises
