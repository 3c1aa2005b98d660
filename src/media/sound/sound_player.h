#pragma once

#include "media/sound/sounds.h"
#include "records/sound_record.h"
#include "toolkit/events/event_dispatcher.h"

namespace media {

struct Listener {
    QString type;
    /// The listener goes with it.
    QPointer<QObject> owner;
    std::function<void()> addFunction;
};
/// Listeners that stay on a player until a later sound brings another set, or none.
using ListenerSet = toolkit::Ref<const QList<Listener>>;

inline ListenerSet listenerSet(QList<Listener> listeners)
{
    return toolkit::makeRef(std::move(listeners));
}

/// Where a content record's sound is at the moment.
inline QString pathOf(const records::SoundRecord& record)
{
    return record.isLoad ? record.mp3 : record.mp3Server;
}

/// Plays one sound at a time and tells when it has ended. A file is loaded whole before it starts; one that
/// cannot be loaded plays nothing. The named players are made of this, and a panel may hold one of its own.
class SoundPlayer : public toolkit::EventDispatcher {
public:
    static inline const QString MP3_PLAY_FINISH = "mp3PlayFinsih";

    using EventDispatcher::EventDispatcher;

    /// A packaged or stored file, or a web address.
    void playMp3(const QString& path, ListenerSet listeners = {});
    void playMp3(const records::SoundRecord& record, ListenerSet listeners = {});
    /// A recording of mono floats, 44,100 a second.
    void playFloats(const QByteArray& floats, ListenerSet listeners = {});
    /// One after another, with an end event after each.
    void playMp3(const QStringList& paths);
    template <std::derived_from<records::SoundRecord> Item>
    void playMp3(const QList<toolkit::Ref<Item>>& items)
    {
        QStringList paths;
        for (const auto& item : items)
            paths.append(pathOf(*item));
        playMp3(paths);
    }

    /// Silences the player, whether it plays or still loads. No end is reported.
    void stopMp3Sound();
    /// Stops, and releases the sound.
    virtual void cleanMp3();

    bool isPlaying() const { return m_channel != nullptr; }
    /// The share of the sound that has been played; without a sound, the last one worked out.
    qreal mp3ProgressRate();

protected:
    void playSound(const platform::Sound& sound, ListenerSet listeners);
    void setVolume(qreal volume);
    /// Tells the player's listeners and those of its set.
    void send(const QString& type);

    // What the named players differ in.
    virtual bool mayPlay() const { return true; }
    virtual platform::Sound arrange(platform::Sound sound) const { return sound; }
    virtual void soundStarted() {}
    virtual void soundEnded() { send(MP3_PLAY_FINISH); }
    virtual void loadFailed() {}

private:
    bool makeWay(ListenerSet listeners);
    void load(const QString& path);
    void start(const platform::Sound& sound);
    void finish();

    ListenerSet m_listeners;
    platform::Pending m_load;
    std::unique_ptr<platform::Channel> m_channel;
    platform::Duration m_length{};
    qreal m_progress = 0;
    qreal m_volume = 1;
    /// What is left of a sequence.
    toolkit::Ref<const QStringList> m_following;
};

} // namespace media
