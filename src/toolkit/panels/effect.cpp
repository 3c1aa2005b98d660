/*
 * Animates one property of its target and calls an optional ending once when the animation
 * finishes.
 */
#include "toolkit/panels/effect.h"

#include "toolkit/panels/panel.h"

namespace toolkit {

Effect::Effect(QObject* panel, const QByteArray& property, platform::Duration duration,
               QEasingCurve::Type curve)
    : QPropertyAnimation(panel, property, panel)
{
    setDuration(static_cast<int>(duration.count()));
    setEasingCurve(curve);
    connect(this, &Effect::finished, this, [this] {
        // Emptied before the call, so that an ending may itself call play() and leave a new one.
        if (const Ending ended = std::exchange(m_ended, {}))
            ended();
    });
}

void Effect::play(qreal from, qreal to, Ending ended)
{
    // An interrupted run's ending is discarded, not called.
    m_ended = {};
    stop();
    if (const auto* panel = qobject_cast<Panel*>(targetObject()); panel && panel->isRemoved())
        return;

    m_ended = std::move(ended);
    setStartValue(from);
    setEndValue(to);
    targetObject()->setProperty(propertyName(), from);
    start();
}

void Effect::playTo(qreal to, Ending ended)
{
    play(targetObject()->property(propertyName()).toReal(), to, std::move(ended));
}

void Effect::end()
{
    // Jumping to the last moment sets the final value and finishes normally, so the ending runs,
    // unlike with stop().
    if (isPlaying())
        setCurrentTime(duration());
}

} // namespace toolkit
