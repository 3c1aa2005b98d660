#pragma once

#include "platform/pending.h"

#include <span>

namespace platform {

struct CaptureSettings {
    int samplesPerSecond;
    /// From 0 to 100; 50 leaves the signal as it is.
    int gain;
};

/// The default microphone. Where there is none, a capture delivers nothing.
class Microphone {
public:
    /// Mono samples from -1 to 1.
    using Block = std::span<const float>;

    virtual ~Microphone() = default;

    virtual bool isPermitted() const = 0;
    /// Asks the learner; calls `granted` later, if they allow it.
    virtual Pending askPermission(std::function<void()> granted) = 0;
    /// The microphone is open for as long as the result is held.
    virtual Pending capture(CaptureSettings settings, std::function<void(Block)> deliver) = 0;
};

} // namespace platform
