#pragma once

#include "platform/clock.h"

namespace support {

using platform::Duration;
using namespace std::chrono_literals;

/// How time passes for a learner: virtually in tests, really in benchmarks.
class Pace {
public:
    virtual ~Pace() = default;

    virtual Duration elapsed() const = 0;
    /// Lets `span` pass, with all the timers, frames and queued events that fall into it.
    virtual void advance(Duration span) = 0;
    virtual bool isVirtual() const = 0;
};

} // namespace support
