/*
 * Declares a two-state switch that keeps its logical state apart from the knob's position. While a
 * press is held, the finger sets `x` and the state stays as it was; otherwise the knob rests at,
 * or slides to, the end that belongs to the state.
 */
#pragma once

#include "toolkit/panels/effect.h"
#include "toolkit/panels/panel.h"

#include <QColor>

namespace shell {

/// A switch whose knob is tapped or dragged. Its `x` is the knob's place on the track.
class CustomSlideButton : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the side menu")
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed)
    Q_PROPERTY(QColor slotColor READ slotColor NOTIFY changed)
    Q_PROPERTY(qreal slotWidth READ slotWidth CONSTANT)
    Q_PROPERTY(qreal slideWidth READ slideWidth CONSTANT)
public:
    enum class State { Off, On };

    static inline const QString STS_ON = "on";
    static inline const QString STS_OFF = "off";
    static constexpr platform::Duration slideDuration{200};

    // Places the knob directly, without a slide or an event.
    CustomSlideButton(QObject* host, bool isOn);

    State state() const { return m_state; }
    // Slides the knob and dispatches STS_ON or STS_OFF, but only on a real change.
    void setState(State state);
    bool isOn() const { return m_state == State::On; }
    bool isPressed() const { return m_press.has_value(); }

    QColor slotColor() const;
    qreal slotWidth() const;
    qreal slideWidth() const;

    Q_INVOKABLE void toggle() { setState(isOn() ? State::Off : State::On); }
    Q_INVOKABLE void press(qreal pointerX);
    Q_INVOKABLE void move(qreal pointerX);
    Q_INVOKABLE void release();
    /// Forgets a press in progress.
    Q_INVOKABLE void cleanEvent();

private:
    // Exists from press until release or cleanEvent; move and release do nothing without it.
    struct Press {
        qreal startX;
        qreal grabOffset;
        // True until the finger has moved farther than a tremble; then release goes by position
        // instead of toggling.
        bool isTap = true;
    };

    // The largest `x` that keeps the knob on the track: 52 - 30 = 22 dp.
    qreal rightEnd() const { return slotWidth() - slideWidth(); }
    qreal restingX() const { return isOn() ? rightEnd() : 0; }

    State m_state;
    std::optional<Press> m_press;
    toolkit::Effect m_moveEffect{this, "x", slideDuration};
};

} // namespace shell
