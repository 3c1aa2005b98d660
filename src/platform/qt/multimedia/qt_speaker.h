#pragma once

#include "platform/speaker.h"

#include <QObject>

namespace platform {

/// Plays each sound through a stream of its own, on whichever device is the default when it starts.
class QtSpeaker : public Speaker {
public:
    QtSpeaker();

    std::unique_ptr<Channel> play(Sound sound, qreal volume, std::function<void()> ended) override;

private:
    QObject m_streams;
};

} // namespace platform
