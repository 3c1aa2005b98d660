#include "toolkit/panels/timer.h"

#include "toolkit/runtime.h"

namespace toolkit {

void Timer::repeat(Duration interval, Action action, int times)
{
    if (m_isRetired)
        return;
    m_action = std::move(action);
    m_interval = interval;
    m_timesLeft = times;
    m_due = device().clock.elapsed();
    m_isRunning = true;
    schedule();
}

void Timer::stop()
{
    m_isRunning = false;
    m_pending.cancel();
    m_action = {};
}

void Timer::retire()
{
    m_isRetired = true;
    stop();
}

void Timer::schedule()
{
    // Counting from the last due time keeps a repeating timer from drifting; after a stall it does not catch
    // up.
    const Duration now = device().clock.elapsed();
    m_due = std::max(m_due + m_interval, now);
    m_pending = device().clock.after(m_due - now, [this] { fire(); });
}

void Timer::fire()
{
    const Action action = m_action;
    if (m_timesLeft != endless && --m_timesLeft == 0)
        stop();
    else
        schedule();
    action();
}

} // namespace toolkit
