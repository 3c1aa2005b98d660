/*
 * Gives the date and time from the system clock, and elapsed time from a timer of its own that
 * starts with the object, so that setting the system clock does not disturb measured durations.
 */
#pragma once

#include "platform/clock.h"

#include <QElapsedTimer>

namespace platform {

/// Real time, on Qt's event loop.
class QtClock : public Clock {
public:
    QtClock() { m_running.start(); }

    QDateTime now() const override { return QDateTime::currentDateTime(); }
    Duration elapsed() const override { return Duration(m_running.elapsed()); }
    Pending after(Duration delay, std::function<void()> action) override;

private:
    QElapsedTimer m_running;
    QObject m_timers;
};

} // namespace platform
