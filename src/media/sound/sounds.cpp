/*
 * Turns compressed files and recorded samples into sounds that compute their frames on request.
 * The sources meet in resampled(), which wraps a frame lookup in a render function. That function
 * captures what it reads, so a sound can outlive the call that made it. Repetition wraps another
 * sound's render function in the same way.
 */
#include "media/sound/sounds.h"

#include "media/sound/sound_file.h"

#include <cmath>
#include <cstring>

namespace media {
namespace {

using platform::Frame;
using platform::Sound;

const QString recordingName = "recording";

/// Draws straight lines between the `count` frames that `frameAt` gives at `rate`.
Sound resampled(const QString& name, qint64 count, int rate, auto frameAt)
{
    const auto render = [=](qint64 first, std::span<Frame> frames) {
        // The source position is counted in steps of 1/frameRate of a source frame, so whole
        // numbers carry it and requests join without drift. For a source at half of frameRate,
        // output frame 3 gives index 1 and share 0.5.
        qint64 place = first * rate;
        for (Frame& frame : frames) {
            const qint64 index = place / Sound::frameRate;
            const float share = static_cast<float>(place % Sound::frameRate) / Sound::frameRate;
            const Frame from = frameAt(index);
            // The last source frame has no successor, so it is held instead of reading past the
            // end.
            const Frame to = share > 0 && index + 1 < count ? frameAt(index + 1) : from;
            frame = {from.left + share * (to.left - from.left), from.right + share * (to.right - from.right)};
            place += rate;
        }
    };
    // The length rounds down, which keeps every index inside the source below count.
    return {name, count * Sound::frameRate / rate, render};
}

} // namespace

std::optional<Sound> decodeSound(const QString& name, const QByteArray& file)
{
    const std::shared_ptr<SoundFile> sound = SoundFile::open(file);
    if (!sound)
        return std::nullopt;
    return resampled(name, sound->frameCount(), sound->rate(),
                     [sound](qint64 at) { return sound->frameAt(at); });
}

Sound soundOf(Samples samples, int samplesPerSecond)
{
    return resampled(recordingName, samples.size(), samplesPerSecond, [samples](qint64 at) {
        const float sample = static_cast<float>(samples[at]) / fullScale;
        return Frame{sample, sample};
    });
}

Sound soundOfFloats(QByteArray floats)
{
    // Trailing bytes too few for a whole float are dropped by the division.
    return resampled(recordingName, floats.size() / qint64(sizeof(float)), Sound::frameRate,
                     [floats](qint64 at) {
                         float sample = 0;
                         std::memcpy(&sample, floats.constData() + at * sizeof sample, sizeof sample);
                         return Frame{sample, sample};
                     });
}

Sound repeated(Sound sound, int times)
{
    const auto render = [sound](qint64 first, std::span<Frame> frames) {
        while (!frames.empty()) {
            // A request may cross a seam. For a sound of 100 frames, 50 frames from 80 become 20
            // from 80 and then 30 from 0.
            const qint64 within = first % sound.frameCount;
            const qint64 count = std::min<qint64>(std::ssize(frames), sound.frameCount - within);
            sound.render(within, frames.first(count));
            frames = frames.subspan(count);
            first += count;
        }
    };
    return {sound.name, sound.frameCount * times, render};
}

} // namespace media
