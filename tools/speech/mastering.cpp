/*
 * Turns a raw take into a finished recording: cut to the speech, faded at both ends and scaled by
 * a single gain. Loudness is judged in frames of 10 ms, and the thresholds are relative to the
 * loudest frame, so they hold for quiet and loud takes alike.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace speech {
namespace {

using namespace course;
using namespace std::chrono_literals;

constexpr std::size_t frameLength = samplesIn(10ms);
constexpr std::size_t leadIn = samplesIn(60ms);
constexpr std::size_t leadOut = samplesIn(120ms);
constexpr std::size_t fadeLength = samplesIn(15ms);

// Shares of the loudest frame's level.
constexpr float audibleShare = 0.008F; // low enough to keep a whispered "su" or an "h"
constexpr float voicedShare = 0.1F;

constexpr float targetLevel = 0.125F; // -18 dB
constexpr float highestPeak = 0.85F;  // leaves room for the overshoot of MP3 coding

float rootMeanSquare(std::span<const float> values)
{
    return std::sqrt(std::inner_product(values.begin(), values.end(), values.begin(), 0.0F) /
                     float(values.size()));
}

std::vector<float> frameLevels(const Samples& sound)
{
    std::vector<float> levels;
    // A remainder shorter than a frame is not measured.
    for (std::size_t start = 0; start + frameLength <= sound.size(); start += frameLength)
        levels.push_back(rootMeanSquare(std::span(sound).subspan(start, frameLength)));
    return levels;
}

Samples trimmed(const Samples& sound)
{
    const std::vector<float> levels = frameLevels(sound);
    const auto isAudible = [floor = peakOf(levels) * audibleShare](float level) { return level >= floor; };
    const std::size_t first = std::ranges::find_if(levels, isAudible) - levels.begin();
    // One past the last audible frame, since the search runs backwards from the end.
    const std::size_t last = levels.rend() - std::find_if(levels.rbegin(), levels.rend(), isAudible);

    // Taking the maximum first keeps the unsigned subtraction from wrapping. Speech from 100 ms on
    // is cut at 40 ms, speech from 20 ms on at 0.
    const std::size_t begin = std::max(first * frameLength, leadIn) - leadIn;
    const std::size_t end = std::min(last * frameLength + leadOut, sound.size());
    return {sound.begin() + long(begin), sound.begin() + long(end)};
}

void fadeEnds(Samples& sound)
{
    for (std::size_t index = 0; index < std::min(fadeLength, sound.size()); ++index) {
        const float gain = float(index) / fadeLength;
        sound[index] *= gain;
        sound[sound.size() - 1 - index] *= gain;
    }
}

/// The level of the speech itself, without its pauses.
float speechLevel(const Samples& sound)
{
    std::vector<float> levels = frameLevels(sound);
    // Pauses would pull the average down and make a halting sentence come out too loud.
    std::erase_if(levels, [floor = peakOf(levels) * voicedShare](float level) { return level < floor; });
    // Frames are equally long, so the root mean square of their levels is that of all their
    // samples.
    return rootMeanSquare(levels);
}

} // namespace

Samples mastered(const Samples& take)
{
    Samples sound = trimmed(take);
    fadeEnds(sound);
    // The smaller gain wins. With a level of 0.05 and a peak of 0.5 the gains are 2.5 and 1.7; 1.7
    // puts the peak at 0.85 and leaves the level at 0.085.
    amplify(sound, std::min(targetLevel / speechLevel(sound), highestPeak / peakOf(sound)));
    return sound;
}

} // namespace speech
