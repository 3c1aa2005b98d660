/*
 * Plays one sound at a time, fetched from a file or the web or handed over ready. Each request
 * first passes makeWay(), which stops the old sound and installs the new listeners; then load()
 * and start() lead to finish(). The channel exists only while a sound plays, and finish() moves a
 * sequence on by playing what is left of it.
 */
#include "media/sound/sound_player.h"

#include "toolkit/panels/panel.h"
#include "toolkit/runtime.h"

namespace media {
namespace {

bool isWebAddress(const QString& path)
{
    return path.startsWith("http://") || path.startsWith("https://");
}

platform::Pending fetch(const QString& path, const platform::Files::Delivery& deliver)
{
    // Both sources deliver nothing on failure, so load() needs just one check.
    if (!isWebAddress(path))
        return toolkit::device().files.read(path, deliver);
    return toolkit::device().http.send({path}, [deliver](const platform::HttpAnswer& answer) {
        deliver(answer.succeeded() ? std::optional(answer.body) : std::nullopt);
    });
}

// An owner that was destroyed, or a panel that was removed but still exists, no longer hears
// anything.
bool isListening(const Listener& listener)
{
    const auto* panel = qobject_cast<const toolkit::Panel*>(listener.owner);
    return listener.owner && !(panel && panel->isRemoved());
}

} // namespace

void SoundPlayer::playMp3(const QString& path, ListenerSet listeners)
{
    if (makeWay(std::move(listeners)))
        load(path);
}

void SoundPlayer::playMp3(const records::SoundRecord& record, ListenerSet listeners)
{
    playMp3(pathOf(record), std::move(listeners));
}

void SoundPlayer::playFloats(const QByteArray& floats, ListenerSet listeners)
{
    playSound(soundOfFloats(floats), std::move(listeners));
}

void SoundPlayer::playMp3(const QStringList& paths)
{
    if (paths.isEmpty())
        return cleanMp3();
    if (makeWay({})) {
        // This must follow makeWay(), which clears m_following. After the last path the rest is
        // empty, and playing that empty list cleans up.
        m_following = toolkit::makeRef(paths.mid(1));
        load(paths.first());
    }
}

void SoundPlayer::stopMp3Sound()
{
    // Works out the progress while the channel still exists, so that it can be asked for after the
    // stop.
    mp3ProgressRate();
    m_load.cancel();
    m_channel.reset();
    m_following.reset();
}

void SoundPlayer::cleanMp3()
{
    stopMp3Sound();
}

qreal SoundPlayer::mp3ProgressRate()
{
    if (m_channel && m_length.count() > 0)
        m_progress = std::min(1.0, qreal(m_channel->position().count()) / qreal(m_length.count()));
    return m_progress;
}

void SoundPlayer::playSound(const platform::Sound& sound, ListenerSet listeners)
{
    if (makeWay(std::move(listeners)))
        start(sound);
}

void SoundPlayer::setVolume(qreal volume)
{
    m_volume = volume;
    if (m_channel)
        m_channel->setVolume(volume);
}

void SoundPlayer::send(const QString& type)
{
    // This copy keeps the list alive if a listener starts another sound. The comparison below then
    // skips the rest of the old set.
    const ListenerSet listeners = m_listeners;
    dispatchEvent(type);
    for (const Listener& listener : listeners ? *listeners : QList<Listener>()) {
        if (listeners == m_listeners && listener.type == type && isListening(listener))
            listener.addFunction();
    }
}

bool SoundPlayer::makeWay(ListenerSet listeners)
{
    // Runs before the check, so even a refused request silences the player. Events sent by an
    // override still reach the old listeners.
    cleanMp3();
    if (!mayPlay())
        return false;
    m_listeners = std::move(listeners);
    m_progress = 0;
    return true;
}

void SoundPlayer::load(const QString& path)
{
    m_load = fetch(path, [this, path](const std::optional<QByteArray>& file) {
        if (const auto sound = file ? decodeSound(path, *file) : std::nullopt)
            start(*sound);
        else
            loadFailed();
    });
}

void SoundPlayer::start(const platform::Sound& sound)
{
    const platform::Sound arranged = arrange(sound);
    m_length = arranged.length();
    m_channel = toolkit::device().speaker.play(arranged, m_volume, [this] { finish(); });
    soundStarted();
}

void SoundPlayer::finish()
{
    // Listeners told of the end must find isPlaying() false and the progress full.
    m_channel.reset();
    m_progress = 1;

    // A listener that stops the player or starts something else thereby ends the sequence.
    const toolkit::Ref<const QStringList> following = m_following;
    soundEnded();
    // The local reference also keeps the list alive, since playMp3() clears m_following before it
    // reads the paths.
    if (following && following == m_following)
        playMp3(*following);
}

} // namespace media
