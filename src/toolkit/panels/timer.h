#pragma once

#include "platform/clock.h"

#include <QObject>

namespace toolkit {

using platform::Duration;

/// One pending call on the device's clock. Starting it again replaces the call; it ends with its owner.
class Timer : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;
    static constexpr int endless = 0;

    explicit Timer(QObject* owner)
        : QObject(owner)
    {
    }

    void start(Duration delay, Action action) { repeat(delay, std::move(action), 1); }
    void repeat(Duration interval, Action action, int times = endless);
    void everyFrame(Action action) { repeat(frame, std::move(action)); }
    void stop();
    bool isRunning() const { return m_isRunning; }

    /// Stops it for good.
    void retire();

private:
    static constexpr Duration frame{16};

    void schedule();
    void fire();

    Action m_action;
    Duration m_interval{};
    Duration m_due{};
    int m_timesLeft = 0;
    bool m_isRunning = false;
    bool m_isRetired = false;
    platform::Pending m_pending;
};

} // namespace toolkit
