#pragma once

#include "platform/clock.h"
#include "platform/microphone.h"

#include <map>

namespace support {

/// A microphone into which someone hums, in a block every 50 ms of virtual time.
class FakeMicrophone : public platform::Microphone {
public:
    explicit FakeMicrophone(platform::Clock& clock)
        : m_clock(clock)
    {
    }

    bool isPermitted() const override { return permitted; }
    platform::Pending askPermission(std::function<void()> granted) override;
    platform::Pending capture(platform::CaptureSettings settings,
                              std::function<void(Block)> deliver) override;

    bool isOpen() const { return !m_captures.empty(); }
    /// The learner allows the microphone.
    void grant();
    /// Delivers exactly this block.
    void hear(const std::vector<float>& block);

    bool permitted = true;
    bool hums = true;
    int timesAsked = 0;
    platform::CaptureSettings lastSettings{};

private:
    void hum();

    platform::Clock& m_clock;
    std::function<void()> m_granted;
    std::map<int, std::function<void(Block)>> m_captures;
    int m_captureCount = 0;
    qint64 m_samplesHummed = 0;
    platform::Pending m_nextBlock;
};

} // namespace support
