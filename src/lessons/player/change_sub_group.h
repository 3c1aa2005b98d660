#pragma once

#include "toolkit/panels/panel.h"
#include "toolkit/panels/timer.h"

namespace lessons {

/// Offers the three subtitle modes, and hides itself when it is left alone.
class ChangeSubGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the player")
    Q_PROPERTY(int highlighted MEMBER m_highlighted NOTIFY changed)

public:
    explicit ChangeSubGroup(QObject* host)
        : Panel(host, Hidden)
    {
    }

    void setVisible(bool visible) override;

    Q_INVOKABLE void choose(int localNum);

private:
    void hideSoon();

    // The mode that the player starts in.
    int m_highlighted = 1;
    toolkit::Timer m_selfHide{this};
};

} // namespace lessons
