#pragma once

#include "platform/speaker.h"

#include <QBuffer>

#include <sndfile.h>

namespace media {

/// A compressed sound file. Speech is decoded at once, and a long tune as it is played.
class SoundFile {
public:
    /// Null for a file that is empty, cut short or no sound.
    static std::shared_ptr<SoundFile> open(const QByteArray& bytes);

    explicit SoundFile(const QByteArray& bytes);

    int rate() const { return m_info.samplerate; }
    qint64 frameCount() const { return m_info.frames; }
    platform::Frame frameAt(qint64 index);

private:
    qint64 decodedFrames() const { return m_samples.size() / m_info.channels; }
    /// Gives the number of frames that there were.
    qint64 decode(qint64 frames);
    bool reachesItsEnd();

    QBuffer m_bytes;
    SF_INFO m_info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> m_file{nullptr, sf_close};
    /// Frame by frame, the channels side by side.
    QList<float> m_samples;
};

} // namespace media
