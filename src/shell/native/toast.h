#pragma once

#include "toolkit/panels/effect.h"
#include "toolkit/panels/panel.h"
#include "toolkit/panels/timer.h"

namespace shell {

/// Draws the short notices of a system that has none of its own.
class Toast : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(QString text READ text NOTIFY changed)
public:
    explicit Toast(QObject* host);

    QString text() const { return m_text; }

private:
    void show(const QString& text);

    QString m_text;
    toolkit::Timer m_stay{this};
    toolkit::Effect m_fade;
};

} // namespace shell
