#pragma once

#include "toolkit/panels/effect.h"
#include "toolkit/panels/panel.h"

namespace kana_study {

/// A part of the game that the engine tells how a pick has turned out.
class IControlGame {
public:
    virtual ~IControlGame() = default;
    virtual void showWrong() = 0;
    virtual void showRight() = 0;
};

/// A layer of such a part. Each fades by itself, so that no later pick can leave one half faded.
class FadingLayer : public toolkit::Panel {
public:
    FadingLayer(QObject* host, qreal alpha)
        : Panel(host)
    {
        setAlpha(alpha);
    }

    void showOpaque()
    {
        m_fade.stop();
        setAlpha(1);
    }
    void fadeOut(platform::Duration duration)
    {
        m_fade.setDuration(static_cast<int>(duration.count()));
        m_fade.play(1, 0);
    }

private:
    toolkit::Effect m_fade{this, "alpha", {}, QEasingCurve::InOutSine};
};

} // namespace kana_study
