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

private:
    QProcess m_server;
};

} // namespace support
