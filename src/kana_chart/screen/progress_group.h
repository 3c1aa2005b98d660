#pragma once

#include "toolkit/panels/effect.h"
#include "toolkit/panels/interfaces.h"
#include "toolkit/panels/panel.h"

namespace kana_chart {

/// Covers the screen while files are read, and lets the learner give up.
class ProgressGroup : public toolkit::Panel, public toolkit::IBackClean {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chart")
    Q_PROPERTY(qreal contentAlpha MEMBER m_contentAlpha NOTIFY changed)
public:
    static inline const QString CLOSE_EVENT = "closeEvent";

    explicit ProgressGroup(QObject* host)
        : Panel(host, Hidden)
        , m_fadeUpProgress(this, "contentAlpha", fadeTime, QEasingCurve::InQuad)
    {
    }

    /// The ground is there at once and the rest fades in, so that a short wait does not flash.
    void show()
    {
        setVisible(true);
        m_fadeUpProgress.play(0, 1);
    }
    bool isFadingIn() const { return m_fadeUpProgress.isPlaying(); }

    Q_INVOKABLE void close() { dispatchEvent(CLOSE_EVENT); }
    void backClean() override {}

private:
    static constexpr platform::Duration fadeTime{300};

    qreal m_contentAlpha = 0;
    toolkit::Effect m_fadeUpProgress;
};

} // namespace kana_chart
