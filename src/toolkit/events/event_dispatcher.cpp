/*
 * Keeps listeners as shared registrations and delivers each event first to the sender's own, then,
 * if it bubbles, to those of its ancestors. Removal clears a registration's owner before erasing
 * it, and delivery checks that owner just before each call, which lets listeners change the list
 * while it is being walked.
 */
#include "toolkit/events/event_dispatcher.h"

#include <algorithm>

namespace toolkit {

void EventDispatcher::removeEventListener(const QString& type, const QObject* owner)
{
    removeIf([&](const Registration& entry) { return entry.type == type && entry.owner == owner; });
}

void EventDispatcher::removeEventListeners(const QObject* owner)
{
    removeIf([&](const Registration& entry) { return entry.owner == owner; });
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    // A destroyed owner's entry stays listed until the next removal, so the owner is checked too.
    return std::ranges::any_of(m_registrations,
                               [&](const auto& entry) { return entry->owner && entry->type == type; });
}

void EventDispatcher::dispatchEvent(Event& event)
{
    if (m_isRetired)
        return;
    event.target = this;

    // The way is fixed beforehand, since a listener may take the sender away.
    QList<QPointer<EventDispatcher>> way{this};
    // A parent that is no dispatcher is skipped, and the climb goes on above it.
    for (QObject* above = parent(); above && event.bubbles; above = above->parent()) {
        if (auto* dispatcher = qobject_cast<EventDispatcher*>(above))
            way.append(dispatcher);
    }
    for (const auto& dispatcher : std::as_const(way)) {
        if (dispatcher)
            dispatcher->deliver(event);
    }
}

void EventDispatcher::add(const QString& type, QObject* owner, std::function<void(const Event&)> listener)
{
    // Replacing a listener during a dispatch silences the old one at once, while the new one is
    // not in the list being walked.
    removeEventListener(type, owner);
    m_registrations.append(std::make_shared<Registration>(Registration{type, owner, std::move(listener)}));
}

void EventDispatcher::removeIf(const std::function<bool(const Registration&)>& matches)
{
    // Disowning also reaches the copy of the list that a running dispatch walks.
    for (const auto& entry : std::as_const(m_registrations)) {
        if (matches(*entry))
            entry->owner.clear();
    }
    m_registrations.removeIf([](const auto& entry) { return !entry->owner; });
}

void EventDispatcher::deliver(const Event& event) const
{
    // The copy also keeps a listener's function alive while it runs, even if it removes itself.
    for (const auto registrations = m_registrations; const auto& entry : registrations) {
        if (!entry->owner || entry->type != event.type)
            continue;
        const auto* hearer = qobject_cast<const EventDispatcher*>(entry->owner);
        if (!hearer || !hearer->m_isRetired)
            entry->listener(event);
    }
}

} // namespace toolkit
