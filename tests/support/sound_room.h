#pragma once

#include <QProcess>

namespace support {

/// A private sound server in which the microphone hears the speaker. It lives in this process's own runtime
/// folder, where Qt and any child process find it. Throws if it cannot start.
class SoundRoom {
public:
    SoundRoom();
    ~SoundRoom();

    /// Runs pactl on the room and gives back what it printed.
    QString control(const QStringList& arguments);
    /// Listens until something is loud in the room, or for half a minute.
    bool hearsSomething();

private:
    QProcess m_server;
};

} // namespace support
