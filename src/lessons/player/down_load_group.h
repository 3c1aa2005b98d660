#pragma once

#include "toolkit/panels/panel.h"

namespace lessons {

/// Lies over the player while another lesson loads, and says so if that fails.
class DownLoadGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the player")
    Q_PROPERTY(qreal rate READ rate NOTIFY changed)
    Q_PROPERTY(bool hasFailed MEMBER m_hasFailed NOTIFY changed)

public:
    explicit DownLoadGroup(QObject* host)
        : Panel(host, Hidden)
    {
    }

    /// Either way, it turns to its loading face.
    void setVisible(bool visible) override;
    /// Shows its failure face.
    void showNet();

    qreal rate() const { return m_rate; }
    void setProgressLength(qreal rate) { assign(m_rate, rate); }

    /// Hides it, and cancels the download if one is running.
    Q_INVOKABLE void closePopUp();

private:
    qreal m_rate = 0;
    bool m_hasFailed = false;
};

} // namespace lessons
