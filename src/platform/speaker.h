#pragma once

#include "platform/clock.h"

#include <memory>
#include <span>

namespace platform {

struct Frame {
    float left = 0;
    float right = 0;
};

/// Something to be played, which makes its frames on request.
struct Sound {
    static constexpr int frameRate = 44100;
    static constexpr qint64 maxFramesPerRequest = 3000;
    static Duration durationOf(qint64 frames) { return Duration(frames * 1000 / frameRate); }

    /// Where it came from.
    QString name;
    qint64 frameCount = 0;
    /// Fills `frames` with those from number `first` on.
    std::function<void(qint64 first, std::span<Frame> frames)> render;

    Duration length() const { return durationOf(frameCount); }
};

/// A sound that is playing. Letting go of it stops the sound, also from inside the report of its end.
class Channel {
public:
    virtual ~Channel() = default;

    virtual Duration position() const = 0;
    /// From 0 to 1.
    virtual void setVolume(qreal volume) = 0;
};

/// Sound output. Sounds overlap; without an output device they run silently for their length.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Calls `ended` when the whole sound has been heard, never before this call has returned.
    virtual std::unique_ptr<Channel> play(Sound sound, qreal volume, std::function<void()> ended) = 0;
};

} // namespace platform
