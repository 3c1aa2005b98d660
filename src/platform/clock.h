#pragma once

#include "platform/pending.h"

#include <QDateTime>

#include <chrono>

namespace platform {

using Duration = std::chrono::milliseconds;

/// The one source of time.
class Clock {
public:
    virtual ~Clock() = default;

    /// The local date and time.
    virtual QDateTime now() const = 0;
    /// Steady time since an arbitrary start.
    virtual Duration elapsed() const = 0;
    /// Calls `action` once, never before this call has returned.
    virtual Pending after(Duration delay, std::function<void()> action) = 0;
};

} // namespace platform
