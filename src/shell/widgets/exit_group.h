#pragma once

#include "toolkit/panels/panel.h"
#include "toolkit/runtime.h"

namespace shell {

/// Asks before the app ends. The host shows and hides it.
class ExitGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
public:
    explicit ExitGroup(QObject* host)
        : Panel(host, Hidden)
    {
    }

    Q_INVOKABLE void cancel() { setVisible(false); }
    Q_INVOKABLE void confirm() { toolkit::device().system.endApplication(); }
};

} // namespace shell
