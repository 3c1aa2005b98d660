/*
 * Feeds every open capture the same sine wave, block by block, while hums is set. capture() starts
 * the timer, and hum() sets it again before it hands its block to hear(). Permission is a separate
 * path: askPermission() keeps one callback, which grant() calls.
 */
#include "support/fake_microphone.h"

#include <cmath>

namespace support {
namespace {

constexpr platform::Duration blockTime{50};
constexpr int blocksPerSecond = 20;
constexpr double radiansPerSample = 0.3;

} // namespace

platform::Pending FakeMicrophone::askPermission(std::function<void()> granted)
{
    m_granted = std::move(granted);
    return platform::Pending([this, question = ++timesAsked] {
        // Ending an older question must not drop the callback of a newer one.
        if (question == timesAsked)
            m_granted = {};
    });
}

platform::Pending FakeMicrophone::capture(platform::CaptureSettings settings,
                                          std::function<void(Block)> deliver)
{
    lastSettings = settings;
    m_captures[++m_captureCount] = std::move(deliver);
    m_nextBlock = m_clock.after(blockTime, [this] { hum(); });
    return platform::Pending([this, number = m_captureCount] { m_captures.erase(number); });
}

void FakeMicrophone::grant()
{
    permitted = true;
    if (const auto granted = std::exchange(m_granted, {}))
        granted();
}

void FakeMicrophone::hear(const std::vector<float>& block)
{
    // Goes over a copy, since a receiver may end its capture or start another while it is served.
    for (const auto& [number, deliver] : std::map(m_captures))
        deliver(block);
}

void FakeMicrophone::hum()
{
    if (!isOpen() || !hums)
        return;
    m_nextBlock = m_clock.after(blockTime, [this] { hum(); });
    // At 16000 samples per second a block holds 800. The count of samples runs on from block to
    // block, so the wave has no jumps.
    std::vector<float> block(lastSettings.samplesPerSecond / blocksPerSecond);
    for (float& sample : block)
        sample = static_cast<float>(std::sin(radiansPerSample * static_cast<double>(m_samplesHummed++)) / 2);
    hear(block);
}

} // namespace support
