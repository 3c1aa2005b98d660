#pragma once

#include "platform/speaker.h"

#include <QElapsedTimer>
#include <QTimer>

class QAudioSink;
class QIODevice;

namespace platform {

/// Feeds one sound to the default output device, or lets it run silently where that is missing or fails.
///
/// The device holds a little more than it admits, so after the sound's end the stream goes on with silence
/// for a while, whether or not anyone still wants it.
class OutputStream : public QObject {
public:
    OutputStream(Sound sound, qreal volume, std::function<void()> ended, QObject* parent);
    ~OutputStream() override;

    Duration position() const;
    void setVolume(qreal volume) { m_volume = static_cast<float>(volume); }
    /// Stops a sound that has not ended. The stream deletes itself.
    void abandon();

private:
    void openDevice();
    void closeDevice();
    void feed();
    bool writeFrames(qint64 count);
    void tick();

    Sound m_sound;
    float m_volume;
    std::function<void()> m_ended;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_output = nullptr;
    QTimer m_ticks;

    /// Silence after the sound included.
    qint64 m_framesWritten = 0;
    /// The position at the last write, from which it runs on by the clock.
    Duration m_heardAtWrite{};
    QElapsedTimer m_sinceWrite;
    bool m_isAbandoned = false;
};

} // namespace platform
