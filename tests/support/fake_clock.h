#pragma once

#include "support/pace.h"

#include <QAnimationDriver>

#include <map>

namespace support {

/// Virtual time, for timers and for Qt's animations alike. It stands still until a test advances it.
class FakeClock : public platform::Clock, public Pace {
public:
    FakeClock();
    ~FakeClock() override;

    QDateTime now() const override { return startedAt.addMSecs(m_elapsed.count()); }
    Duration elapsed() const override { return m_elapsed; }
    platform::Pending after(Duration delay, std::function<void()> action) override;

    void advance(Duration span) override;
    bool isVirtual() const override { return true; }
    bool isAnimating() const { return m_frames.isRunning(); }
    /// Nothing moves, and no timer falls due within `span`: a sequence of motions with pauses has ended.
    bool isIdleFor(Duration span) const
    {
        return !isAnimating() && (m_calls.empty() || m_calls.begin()->first.first > m_elapsed + span);
    }

    QDateTime startedAt{QDate(2024, 3, 7), QTime(9, 5, 2)};

private:
    class Frames : public QAnimationDriver {
    public:
        explicit Frames(const FakeClock& clock)
            : m_clock(clock)
        {
        }
        qint64 elapsed() const override { return (m_clock.elapsed() - m_started).count(); }

    private:
        void start() override
        {
            m_started = m_clock.elapsed();
            QAnimationDriver::start();
        }

        const FakeClock& m_clock;
        Duration m_started{};
    };

    void runWhatIsDue();

    Duration m_elapsed{};
    /// By due time, then by order of asking.
    std::map<std::pair<Duration, quint64>, std::function<void()>> m_calls;
    quint64 m_asked = 0;
    Frames m_frames{*this};
};

} // namespace support
