#pragma once

#include "platform/speaker.h"

#include <QStringList>

namespace support {

/// Plays every sound for its length of virtual time, and remembers it. A sound is named by its path or
/// address; the learner's own is called "recording".
class FakeSpeaker : public platform::Speaker {
public:
    explicit FakeSpeaker(platform::Clock& clock)
        : m_clock(clock)
    {
    }

    std::unique_ptr<platform::Channel> play(platform::Sound sound, qreal volume,
                                            std::function<void()> ended) override;

    /// The sounds that are to be heard now.
    QStringList playing() const;
    bool isSilent() const { return playing().isEmpty(); }

    /// Every sound that was started, in order.
    QStringList played;
    platform::Sound lastSound;
    qreal lastVolume = 1;

private:
    class Playing;

    platform::Clock& m_clock;
    QList<const Playing*> m_playing;
};

} // namespace support
