#pragma once

#include <chrono>
#include <vector>

namespace course {

/// Mono sound at `sampleRate`, between -1 and 1.
using Samples = std::vector<float>;
using Seconds = std::chrono::duration<double>;

constexpr int sampleRate = 44100;

constexpr std::size_t samplesIn(Seconds time)
{
    return std::size_t(time.count() * sampleRate);
}

constexpr Seconds timeOf(std::size_t sampleCount)
{
    return Seconds(double(sampleCount) / sampleRate);
}

float peakOf(const Samples& sound);
void amplify(Samples& sound, float gain);
void appendSilence(Samples& sound, Seconds length);

/// Converts sound that was recorded at another rate.
Samples resampled(const Samples& sound, int itsRate);

} // namespace course
