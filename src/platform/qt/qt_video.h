#pragma once

#include "platform/clock.h"
#include "platform/video.h"

namespace platform {

/// Plays videos through Qt Multimedia, whose machinery is loaded when the first one opens.
class QtVideo : public Video {
public:
    /// A video that has not begun after `patience` has failed.
    explicit QtVideo(Duration patience = std::chrono::seconds(20))
        : m_patience(patience)
    {
    }

    std::unique_ptr<VideoStream> open(const QUrl& address) override;

private:
    Duration m_patience;
};

} // namespace platform
