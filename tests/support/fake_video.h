#pragma once

#include "platform/clock.h"
#include "platform/video.h"

#include <QPointer>

namespace support {

/// Videos that run for `duration` of virtual time.
class FakeVideo : public platform::Video {
public:
    explicit FakeVideo(platform::Clock& clock)
        : m_clock(clock)
    {
    }

    std::unique_ptr<platform::VideoStream> open(const QUrl& address) override;

    bool isOpen() const { return stream; }

    QStringList opened;
    QPointer<platform::VideoStream> stream;
    double duration = 10;
    /// No video gets further than this second.
    double stallsAt = qInf();
    bool fails = false;

private:
    platform::Clock& m_clock;
};

} // namespace support
