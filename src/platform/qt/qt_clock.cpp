/*
 * Runs an action once from the event loop after a delay, and returns a Pending that holds the code
 * to stop it.
 */
#include "platform/qt/qt_clock.h"

#include <QPointer>
#include <QTimer>

namespace platform {

Pending QtClock::after(Duration delay, std::function<void()> action)
{
    auto* timer = new QTimer(&m_timers);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout(std::move(action));
    // A delay of -5 ms counts as zero, so the action still waits for the event loop and does not
    // run inside this call.
    timer->start(std::max(delay, Duration::zero()));
    return Pending([timer = QPointer(timer)] {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    });
}

} // namespace platform
