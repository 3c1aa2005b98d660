/*
 * Keeps a list of the sounds now playing, in which each Playing enters itself on construction and
 * from which it takes itself at its end or on destruction, whichever comes first.
 */
#include "support/fake_speaker.h"

namespace support {

class FakeSpeaker::Playing : public platform::Channel {
public:
    Playing(FakeSpeaker& speaker, const platform::Sound& sound, std::function<void()> ended)
        : name(sound.name)
        , m_speaker(speaker)
        , m_started(speaker.m_clock.elapsed())
    {
        speaker.m_playing.append(this);
        m_end = speaker.m_clock.after(sound.length(), [this, ended] {
            // Leaves the list first, so that ended() already finds this sound gone from playing().
            m_speaker.m_playing.removeOne(this);
            ended();
        });
    }
    // Letting go of the channel early silences it; after a natural end there is nothing left to
    // remove.
    ~Playing() override { m_speaker.m_playing.removeOne(this); }

    platform::Duration position() const override { return m_speaker.m_clock.elapsed() - m_started; }
    void setVolume(qreal volume) override { m_speaker.lastVolume = volume; }

    const QString name;

private:
    FakeSpeaker& m_speaker;
    platform::Duration m_started;
    platform::Pending m_end;
};

std::unique_ptr<platform::Channel> FakeSpeaker::play(platform::Sound sound, qreal volume,
                                                     std::function<void()> ended)
{
    played.append(sound.name);
    lastSound = sound;
    lastVolume = volume;
    return std::make_unique<Playing>(*this, sound, std::move(ended));
}

QStringList FakeSpeaker::playing() const
{
    QStringList names;
    for (const Playing* sound : m_playing)
        names.append(sound->name);
    return names;
}

} // namespace support
