/*
 * Decodes compressed sound held in memory through libsndfile, which reads it by way of callbacks
 * on a buffer. Opening checks the claimed length, then either decodes everything or only probes
 * near the end. Frames are decoded strictly in order and kept, so an earlier one can be asked for
 * again.
 */
#include "media/sound/sound_file.h"

namespace media {
namespace {

/// An hour of mono; a header that claims more is damaged.
constexpr sf_count_t maxSamples = 3600 * 44100;
/// The length of an MP3 without an index is an estimate, good to about this many frames.
constexpr sf_count_t lengthTolerance = 2304;
// In frames: 12 seconds at 44,100 a second, but 24 seconds at 22,050.
constexpr sf_count_t longestAtOnce = 12 * 44100;
constexpr sf_count_t framesAtATime = 4096;

QBuffer& bufferOf(void* data)
{
    return *static_cast<QBuffer*>(data);
}

SF_VIRTUAL_IO bufferAccess{
    .get_filelen = [](void* data) -> sf_count_t { return bufferOf(data).size(); },
    .seek = [](sf_count_t offset, int whence, void* data) -> sf_count_t {
        QBuffer& buffer = bufferOf(data);
        const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? buffer.pos() : buffer.size();
        // The target is held within the buffer: from position 900 of 1,000, an offset of 200 is
        // cut to 100.
        buffer.seek(origin + std::clamp<qint64>(offset, -origin, buffer.size() - origin));
        return buffer.pos();
    },
    .read = [](void* into, sf_count_t count, void* data) -> sf_count_t {
        return bufferOf(data).read(static_cast<char*>(into), count);
    },
    .tell = [](void* data) -> sf_count_t { return bufferOf(data).pos(); },
};

} // namespace

std::shared_ptr<SoundFile> SoundFile::open(const QByteArray& bytes)
{
    const auto file = std::make_shared<SoundFile>(bytes);
    const sf_count_t claimed = file->m_info.frames;
    // Dividing the limit avoids multiplying an unchecked claim. Stereo may claim 79,380,000
    // frames, half the mono limit.
    if (!file->m_file || claimed <= 0 || claimed > maxSamples / file->m_info.channels)
        return nullptr;
    if (claimed > longestAtOnce) {
        file->m_samples.reserve(claimed * file->m_info.channels);
        // The probe moves the read position and adds a sample, so it runs on a second object and
        // leaves the returned one at its start.
        return SoundFile(bytes).reachesItsEnd() ? file : nullptr;
    }

    const qint64 frames = file->decode(claimed);
    file->m_info.frames = frames;
    // With 100,000 frames claimed, 97,696 are enough and 97,695 are not.
    return frames > 0 && frames + lengthTolerance >= claimed ? file : nullptr;
}

SoundFile::SoundFile(const QByteArray& bytes)
{
    m_bytes.setData(bytes);
    m_bytes.open(QIODevice::ReadOnly);
    // The handle keeps a pointer to m_bytes. It is declared after the buffer and so is closed
    // before the buffer goes.
    m_file.reset(sf_open_virtual(&bufferAccess, SFM_READ, &m_info, &m_bytes));
}

platform::Frame SoundFile::frameAt(qint64 index)
{
    const int channels = m_info.channels;
    // Decodes onward until the frame is there. Past the end nothing more is found, and the result
    // is an empty frame.
    while (index * channels >= m_samples.size()) {
        if (decode(std::min<qint64>(framesAtATime, m_info.frames - decodedFrames())) == 0)
            return {};
    }
    const float* frame = m_samples.constData() + index * channels;
    // Mono goes to both sides; of more than two channels, the first two are used.
    return {frame[0], frame[channels > 1 ? 1 : 0]};
}

qint64 SoundFile::decode(qint64 frames)
{
    const qsizetype before = m_samples.size();
    m_samples.resize(before + frames * m_info.channels);
    const qint64 found = std::max<qint64>(0, sf_readf_float(m_file.get(), m_samples.data() + before, frames));
    // Cuts off the room that was not filled, so that decodedFrames() counts real frames only.
    m_samples.resize(before + found * m_info.channels);
    return found;
}

bool SoundFile::reachesItsEnd()
{
    // The last frame that must exist: for 1,000,000 claimed, index 997,695.
    const sf_count_t nearEnd = m_info.frames - lengthTolerance - 1;
    return sf_seek(m_file.get(), nearEnd, SEEK_SET) == nearEnd && decode(1) == 1;
}

} // namespace media
