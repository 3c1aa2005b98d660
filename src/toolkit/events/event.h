#pragma once

#include <QString>

namespace toolkit {

class EventDispatcher;

/// What a panel, player or loader tells its listeners. Events with a payload derive from it.
struct Event {
    enum Reach { Plain, Bubbles };

    explicit Event(QString type, Reach reach = Plain)
        : type(std::move(type))
        , bubbles(reach == Bubbles)
    {
    }
    virtual ~Event() = default;

    QString type;
    bool bubbles;
    bool cancelable = false;
    /// The sender, while the event is delivered.
    EventDispatcher* target = nullptr;
};

} // namespace toolkit
