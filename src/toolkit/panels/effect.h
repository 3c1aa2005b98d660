#pragma once

#include "platform/clock.h"

#include <QPropertyAnimation>

namespace toolkit {

/// Moves one real property of a panel and reports its end. A stopped or replaced play reports nothing.
class Effect : public QPropertyAnimation {
public:
    using Ending = std::function<void()>;

    Effect(QObject* panel, const QByteArray& property, platform::Duration duration,
           QEasingCurve::Type curve = QEasingCurve::OutCubic);

    void play(qreal from, qreal to, Ending ended = {});
    /// Plays from the property's present value.
    void playTo(qreal to, Ending ended = {});
    /// Jumps to the end of a running play, which then reports.
    void end();
    bool isPlaying() const { return state() == Running; }

private:
    Ending m_ended;
};

} // namespace toolkit
