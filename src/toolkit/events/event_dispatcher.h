#pragma once

#include "toolkit/events/event.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace toolkit {

/// Sends events synchronously to its listeners and, for those that bubble, to the listeners of its parents.
///
/// A listener belongs to an owner and goes with it; an owner has one listener per type, so listening again
/// replaces. A listener removed during a dispatch is not called, and one added waits for the next event.
class EventDispatcher : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    /// `listener` is a callable or a member function of `owner`, and takes a `const E&` or nothing.
    template <std::derived_from<Event> E = Event, class Owner, class Listener>
    void addEventListener(const QString& type, Owner* owner, Listener listener)
    {
        if constexpr (std::is_member_function_pointer_v<Listener>)
            addEventListener<E>(type, owner, std::bind_front(listener, owner));
        else if constexpr (std::invocable<Listener>)
            add(type, owner, [listener](const Event&) { listener(); });
        else
            add(type, owner, [listener](const Event& event) { listener(dynamic_cast<const E&>(event)); });
    }
    void removeEventListener(const QString& type, const QObject* owner);
    void removeEventListeners(const QObject* owner);
    bool hasEventListener(const QString& type) const;

    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    void dispatchEvent(const QString& type, Event::Reach reach = Event::Plain)
    {
        dispatchEvent(Event(type, reach));
    }

protected:
    /// From now on this object neither sends nor hears events.
    void retire() { m_isRetired = true; }
    bool isRetired() const { return m_isRetired; }

private:
    struct Registration {
        QString type;
        QPointer<QObject> owner;
        std::function<void(const Event&)> listener;
    };

    void add(const QString& type, QObject* owner, std::function<void(const Event&)> listener);
    void removeIf(const std::function<bool(const Registration&)>& matches);
    void deliver(const Event& event) const;

    QList<std::shared_ptr<Registration>> m_registrations;
    bool m_isRetired = false;

    friend class Panel;
};

} // namespace toolkit
