/*
 * Reads sound files as mono samples at the common rate and encodes such samples as MP3, with
 * libsndfile doing the decoding and encoding. Channels are mixed before resampling, so that only
 * one has to be converted.
 */
#include "audio/sound_file.h"

#include "engine/files.h"
#include "engine/source_error.h"

#include <QFile>
#include <QTemporaryDir>

#include <sndfile.hh>

#include <numeric>

namespace course {
namespace {

/// From 0 (best) to 1 (smallest); this one gives speech about 60 kbit/s.
constexpr double mp3Compression = 0.6;

Samples mixedToMono(const Samples& interleaved, int channels)
{
    Samples mono;
    // A stereo frame of 0.2 and 0.6 becomes 0.4. The size must be a multiple of the channels, or
    // the iterator would jump past the end.
    for (auto frame = interleaved.begin(); frame != interleaved.end(); frame += channels)
        mono.push_back(std::reduce(frame, frame + channels) / float(channels));
    return mono;
}

void writeMp3(const QString& file, const Samples& sound)
{
    SndfileHandle mp3(QFile::encodeName(file).constData(), SFM_WRITE,
                      SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, sampleRate);
    double compression = mp3Compression;
    mp3.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    if (mp3.write(sound.data(), std::ssize(sound)) != std::ssize(sound))
        throw SourceError("MP3 encoder", mp3.strError());
}

} // namespace

Samples readSound(const QString& file)
{
    SndfileHandle source(QFile::encodeName(file).constData());
    // A file that could not be opened also reports no frames.
    if (source.frames() <= 0)
        throw SourceError(file, "holds no sound that can be read");

    Samples interleaved(source.frames() * source.channels());
    // The decoder may yield fewer frames than announced; the rest would stay as silence at the
    // end.
    interleaved.resize(source.readf(interleaved.data(), source.frames()) * source.channels());
    return resampled(mixedToMono(interleaved, source.channels()), source.samplerate());
}

QByteArray encodeMp3(const Samples& sound)
{
    const QTemporaryDir scratch;
    const QString file = scratch.filePath("sound.mp3");
    // The file is complete only when the handle closes on return, so it is read afterwards.
    writeMp3(file, sound);
    return readFile(file);
}

} // namespace course
