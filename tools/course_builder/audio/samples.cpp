/*
 * Measures, scales, lengthens and resamples mono sound. Only resampled() leaves its input as it
 * is; it computes each new sample from up to 32 neighbours in the old sound.
 */
#include "audio/samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace course {
namespace {

constexpr long kernelRadius = 16;

double sinc(double x)
{
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

/// Lanczos interpolation; `bandwidth` is the share of the spectrum that is kept.
float valueAt(const Samples& sound, double position, double bandwidth)
{
    // Position 100.5 draws on samples 85 to 116; near either end of the sound the window is cut
    // short.
    const long first = std::max(0L, long(position) - kernelRadius + 1);
    const long last = std::min(long(sound.size()) - 1, long(position) + kernelRadius);
    double value = 0;
    for (long index = first; index <= last; ++index) {
        const double distance = position - double(index);
        // The last factor fades the weights out towards the window's edge. Multiplying by the
        // bandwidth keeps the loudness, since a narrower band spreads the kernel over more
        // samples.
        value += sound[index] * bandwidth * sinc(distance * bandwidth) * sinc(distance / kernelRadius);
    }
    return float(value);
}

} // namespace

float peakOf(const Samples& sound)
{
    float peak = 0;
    for (const float sample : sound)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void amplify(Samples& sound, float gain)
{
    for (float& sample : sound)
        sample *= gain;
}

void appendSilence(Samples& sound, Seconds length)
{
    sound.resize(sound.size() + samplesIn(length));
}

Samples resampled(const Samples& sound, int itsRate)
{
    if (itsRate == sampleRate)
        return sound;
    // From 88200 Hz the step is 2 and half the spectrum is kept, because higher tones would fold
    // back as false ones. From 22050 Hz the step is 0.5 and all of it is kept.
    const double step = double(itsRate) / sampleRate;
    Samples result(std::size_t(double(sound.size()) / step));
    for (std::size_t index = 0; index < result.size(); ++index)
        result[index] = valueAt(sound, double(index) * step, std::min(1.0, 1 / step));
    return result;
}

} // namespace course
