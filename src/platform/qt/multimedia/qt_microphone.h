#pragma once

#include "platform/clock.h"
#include "platform/microphone.h"

namespace platform {

/// Captures from whichever device is the default when a capture starts. A desktop asks for no permission.
class QtMicrophone : public Microphone {
public:
    explicit QtMicrophone(Clock& clock)
        : m_clock(clock)
    {
    }

    bool isPermitted() const override { return true; }
    Pending askPermission(std::function<void()> granted) override
    {
        return m_clock.after({}, std::move(granted));
    }
    Pending capture(CaptureSettings settings, std::function<void(Block)> deliver) override;

private:
    Clock& m_clock;
    QObject m_sources;
};

} // namespace platform
