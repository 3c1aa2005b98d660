#pragma once

#include "shell/custom_event.h"
#include "toolkit/events/event_dispatcher.h"

namespace lessons {

using shell::CustomEvent;

/// Sends an event whose payload is one field.
template <class Payload>
void report(toolkit::EventDispatcher& sender, const QString& type, Payload CustomEvent::*field,
            const std::type_identity_t<Payload>& value, toolkit::Event::Reach reach = toolkit::Event::Plain)
{
    CustomEvent event(type, reach);
    event.*field = value;
    sender.dispatchEvent(event);
}

/// Hands that field of each such event to a member function of `host`.
template <class Payload, class Host, class Listener>
void hear(toolkit::EventDispatcher& sender, const QString& type, Payload CustomEvent::*field, Host* host,
          Listener listener)
{
    sender.addEventListener<CustomEvent>(
        type, host, [=](const CustomEvent& event) { std::invoke(listener, host, event.*field); });
}

} // namespace lessons
