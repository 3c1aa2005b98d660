#pragma once

#include "toolkit/events/event_dispatcher.h"

#include <QQmlEngine>

namespace toolkit {

/// A piece of a screen that owns its state, children, timers and effects, and makes every decision.
/// The look of `space::Name` is NameLook.qml in that namespace's module.
class Panel : public toolkit::EventDispatcher {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha NOTIFY alphaChanged)
    Q_PROPERTY(qreal x READ x WRITE setX NOTIFY moved)
    Q_PROPERTY(qreal y READ y WRITE setY NOTIFY moved)
public:
    enum Visibility { Shown, Hidden };

    explicit Panel(QObject* host, Visibility visibility = Shown);

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { assign(m_visible, visible, &Panel::visibleChanged); }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { assign(m_enabled, enabled, &Panel::enabledChanged); }
    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha) { assign(m_alpha, alpha, &Panel::alphaChanged); }

    /// For panels that move. The look that places such a panel binds to these.
    qreal x() const { return m_x; }
    void setX(qreal x) { assign(m_x, x, &Panel::moved); }
    qreal y() const { return m_y; }
    void setY(qreal y) { assign(m_y, y, &Panel::moved); }

    /// Takes a panel made with `new` away, also from inside its own event: its timers, effects and events
    /// stop at once, its look goes next and the panel itself last.
    void remove();
    bool isRemoved() const { return isRetired(); }

signals:
    /// Notifies for a subclass's ordinary properties. Lists and animated values have signals of their own.
    void changed();
    void visibleChanged();
    void enabledChanged();
    void alphaChanged();
    void moved();
    void removed();

protected:
    /// Sets a property's field and notifies if that changed it.
    template <class Field, class Self = Panel>
    bool assign(Field& field, const std::type_identity_t<Field>& value,
                void (Self::*notify)() = &Panel::changed)
    {
        if (field == value)
            return false;
        field = value;
        (static_cast<Self*>(this)->*notify)();
        return true;
    }

private:
    bool m_visible;
    bool m_enabled = true;
    qreal m_alpha = 1;
    qreal m_x = 0;
    qreal m_y = 0;
};

} // namespace toolkit
