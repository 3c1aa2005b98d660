#pragma once

#include "benchmarks/readings.h"
#include "support/pace.h"

#include <QObject>

namespace bench {

/// Lets real time pass, and watches how long the event thread goes without a turn of its loop. What the
/// learner does between two waits is not the app's doing, and counts only from the moment of a touch or a
/// key.
class RealTime : public QObject, public support::Pace {
public:
    RealTime() { m_sinceStart.start(); }

    support::Duration elapsed() const override { return support::Duration(m_sinceStart.elapsed()); }
    void advance(support::Duration span) override;
    bool isVirtual() const override { return false; }

    /// The longest stall since the last call, in milliseconds.
    double takeLongestStall() { return std::exchange(m_longestStall, 0); }
    double millisecondsSinceTouch() const { return millisecondsOf(m_sinceTouch); }

protected:
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    void noteTurn();

    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceTouch;
    /// Invalid while the learner has the thread.
    QElapsedTimer m_sinceTurn;
    double m_longestStall = 0;
};

} // namespace bench
