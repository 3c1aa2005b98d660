#pragma once

#include <QString>
#include <QStringList>

namespace support {

/// A private sound server in which the microphone hears the speaker. It lives in this process's own runtime
/// folder, where Qt and any child process find it. Throws if it cannot start.
///
/// Qt's sound in a process keeps to the first server that it found: once that server has gone, Qt goes on
/// listing its devices, and a server started later is seen only seconds after it started. So the server is
/// started once and serves the whole process, and a room is its devices: each room brings them in afresh,
/// and takes them away, with any that a test added, when it ends.
class SoundRoom {
public:
    SoundRoom();
    ~SoundRoom();
    Q_DISABLE_COPY_MOVE(SoundRoom)

    /// Runs pactl on the room and gives back what it printed.
    QString control(const QStringList& arguments);
    /// Listens until something is loud in the room, or for half a minute.
    bool hearsSomething();
};

} // namespace support
