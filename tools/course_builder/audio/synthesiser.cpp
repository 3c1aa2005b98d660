/*
 * Adds up the fading sine waves of all notes in a score and scales the sum to the score's peak.
 * The scaling comes last, because the height of the sum is known only then.
 */
#include "audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace course {
namespace {

using namespace std::chrono_literals;

constexpr Seconds attack = 3ms;
constexpr Seconds release = 120ms;

double envelope(const Note& note, Seconds time)
{
    // The short rise and fall avoid the clicks of a sudden start or stop. At 60 ms past the note's
    // length, fall is 0.5 and the volume a quarter.
    const double rise = std::min(time / attack, 1.0);
    const double fall = std::clamp(1 - (time - note.length) / release, 0.0, 1.0);
    return note.volume * rise * fall * fall;
}

double wave(const Note& note, Seconds time)
{
    double value = 0;
    for (const Overtone& overtone : note.instrument) {
        const double phase = 2 * std::numbers::pi * note.hertz * overtone.ratio * time.count();
        value += overtone.strength * std::exp2(-time / overtone.halfLife) * std::sin(phase);
    }
    return value;
}

void mixIn(Samples& sound, const Note& note)
{
    const std::size_t start = samplesIn(note.start);
    for (std::size_t index = 0; index < samplesIn(note.length + release); ++index) {
        const Seconds time = timeOf(index);
        // In a loop of 44100 samples, sample 44200 lands on 100.
        sound[(start + index) % sound.size()] += float(envelope(note, time) * wave(note, time));
    }
}

} // namespace

Samples perform(const Score& score)
{
    // Without a loop, the sound is longer by the release, so that the last note can fade out.
    Samples sound(samplesIn(score.loops ? score.length : score.length + release));
    for (const Note& note : score.notes)
        mixIn(sound, note);
    amplify(sound, float(score.peak) / peakOf(sound));
    return sound;
}

} // namespace course
