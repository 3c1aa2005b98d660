#include "support/fake_clock.h"

#include <QCoreApplication>

namespace support {
namespace {

constexpr auto frame = 16ms;

void deliverQueuedEvents()
{
    // Outside an event loop these wait for an explicit call, and would be overtaken by later deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Starting an animation takes two queued calls, the second made by the first.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

FakeClock::FakeClock()
{
    m_frames.install();
}

FakeClock::~FakeClock()
{
    deliverQueuedEvents();
}

platform::Pending FakeClock::after(Duration delay, std::function<void()> action)
{
    const std::pair key(m_elapsed + std::max(delay, 0ms), m_asked++);
    m_calls.emplace(key, std::move(action));
    return platform::Pending([this, key] { m_calls.erase(key); });
}

void FakeClock::advance(Duration span)
{
    const Duration end = m_elapsed + span;
    runWhatIsDue();
    while (m_elapsed < end) {
        const Duration nextFrame = isAnimating() ? m_elapsed + frame : end;
        m_elapsed = std::min({end, nextFrame, m_calls.empty() ? end : m_calls.begin()->first.first});
        if (isAnimating())
            m_frames.advance();
        runWhatIsDue();
    }
}

void FakeClock::runWhatIsDue()
{
    deliverQueuedEvents();
    while (!m_calls.empty() && m_calls.begin()->first.first <= m_elapsed) {
        m_calls.extract(m_calls.begin()).mapped()();
        deliverQueuedEvents();
    }
}

} // namespace support
