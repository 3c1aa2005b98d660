#include "media/sound/sound_file.h"

#include <QBuffer>

#include <sndfile.h>

#include <memory>

namespace media {
namespace {

/// An hour of mono; a header that claims more is damaged.
constexpr sf_count_t maxSamples = 3600 * 44100;
/// The length of an MP3 without an index is an estimate, good to about this many frames.
constexpr sf_count_t lengthTolerance = 2304;

QBuffer& bufferOf(void* data)
{
    return *static_cast<QBuffer*>(data);
}

SF_VIRTUAL_IO bufferAccess{
    .get_filelen = [](void* data) -> sf_count_t { return bufferOf(data).size(); },
    .seek = [](sf_count_t offset, int whence, void* data) -> sf_count_t {
        QBuffer& buffer = bufferOf(data);
        const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? buffer.pos() : buffer.size();
        buffer.seek(origin + std::clamp<qint64>(offset, -origin, buffer.size() - origin));
        return buffer.pos();
    },
    .read = [](void* into, sf_count_t count, void* data) -> sf_count_t {
        return bufferOf(data).read(static_cast<char*>(into), count);
    },
    .tell = [](void* data) -> sf_count_t { return bufferOf(data).pos(); },
};

} // namespace

std::optional<DecodedSound> decodeSoundFile(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);

    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(
        sf_open_virtual(&bufferAccess, SFM_READ, &info, &buffer), sf_close);
    if (!sound || info.frames <= 0 || info.frames > maxSamples / info.channels)
        return std::nullopt;

    QList<float> samples(info.frames * info.channels);
    const sf_count_t frames = sf_readf_float(sound.get(), samples.data(), info.frames);
    if (frames <= 0 || frames + lengthTolerance < info.frames)
        return std::nullopt;
    samples.resize(frames * info.channels);
    return DecodedSound{info.samplerate, info.channels, samples};
}

} // namespace media
