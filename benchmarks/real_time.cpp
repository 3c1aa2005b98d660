/*
 * Passes real time in an event loop and keeps the longest gap between turns of a timer that beats
 * every millisecond at most.
 */
#include "benchmarks/real_time.h"

#include <QCoreApplication>
#include <QTimer>

namespace bench {

using namespace std::chrono_literals;

void RealTime::advance(support::Duration span)
{
    // A gap already opened by an input event goes on, so the app's handling of a tap counts as
    // part of the stall.
    if (!m_sinceTurn.isValid())
        m_sinceTurn.start();
    // What was let go outside an event loop waits for an explicit call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QEventLoop loop;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.callOnTimeout([&, end = elapsed() + span] {
        noteTurn();
        if (elapsed() >= end)
            loop.quit();
    });
    beat.start(std::min(span, 1ms));
    loop.exec();
    noteTurn();
    // Closes the measurement until the next input event or advance().
    m_sinceTurn.invalidate();
}

bool RealTime::eventFilter(QObject*, QEvent* event)
{
    if (event->isInputEvent() && !m_sinceTurn.isValid())
        m_sinceTurn.start();
    if (event->type() == QEvent::MouseButtonPress)
        m_sinceTouch.start();
    return false;
}

void RealTime::noteTurn()
{
    m_longestStall = std::max(m_longestStall, millisecondsOf(m_sinceTurn));
    m_sinceTurn.start();
}

} // namespace bench
