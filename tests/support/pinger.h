#pragma once

#include <QElapsedTimer>

#include <chrono>

struct xcb_connection_t;

namespace support {

/// Asks a program's window, over the display, whether the program still takes its events. Qt answers such a
/// ping as soon as its event loop comes to it, so an open question measures how long the program has stood
/// still. Throws if the display cannot be reached.
class Pinger {
public:
    explicit Pinger(quint32 window);
    ~Pinger();
    Pinger(const Pinger&) = delete;
    Pinger& operator=(const Pinger&) = delete;

    /// How long the question asked last has gone unanswered; once it has its answer, asks the next. Never
    /// waits.
    std::chrono::milliseconds silence();
    /// How many questions have been answered, as far as `silence()` has read.
    int answers() const { return m_answers; }

private:
    void ask();
    bool hasAnswer();

    xcb_connection_t* m_connection;
    quint32 m_window;
    quint32 m_protocols = 0;
    quint32 m_ping = 0;
    /// The number of the question asked last, which its answer repeats.
    quint32 m_question = 0;
    QElapsedTimer m_asked;
    int m_answers = 0;
};

} // namespace support
