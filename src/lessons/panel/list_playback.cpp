/*
 * Plays a list's sounds on the shared player and selects the row being played. When a sound ends,
 * the listener moves on to the next row if all are looped, and otherwise stops.
 */
#include "lessons/panel/list_playback.h"

#include "media/sound/players.h"

namespace lessons {

using media::GameCustomPlayMp3;

ListPlayback::ListPlayback(QObject* host, RowList& list)
    : QObject(host)
    , m_list(list)
    , m_listeners(media::listenerSet({{GameCustomPlayMp3::MP3_PLAY_FINISH, this, [this] { rowEnded(); }}}))
{
}

void ListPlayback::stop()
{
    // While this is stopped, the shared player's sound is someone else's.
    if (std::exchange(m_isStop, true))
        return;
    GameCustomPlayMp3::getStance().stopMp3Sound();
    emit isStopChanged();
}

void ListPlayback::play(int row)
{
    if (m_sounds.isEmpty())
        return;
    if (std::exchange(m_isStop, false))
        emit isStopChanged();

    // A row past the end wraps to the first: with three sounds, 3 becomes 0. This also covers a
    // remembered row after the list has shrunk.
    m_playNum = row < m_sounds.size() ? row : 0;
    m_list.select(m_playNum);
    GameCustomPlayMp3::getStance().playMp3(m_sounds[m_playNum], m_listeners);
}

void ListPlayback::setAllLoop(bool isAllLoop)
{
    m_isAllLoop = isAllLoop;
    // A change of mode during playback plays the current row again.
    if (!m_isStop)
        resume();
}

void ListPlayback::rowEnded()
{
    m_isAllLoop ? play(m_playNum + 1) : stop();
}

} // namespace lessons
