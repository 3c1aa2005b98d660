/*
 * Plays a line's normal file or, in slow mode, its slow one, with an error listener that falls
 * back to normal. Each new file follows a stop(), which removes the listener of the file before.
 */
#include "lessons/player/line_voice.h"

#include "lessons/store/media_address.h"

namespace lessons {

using media::GameCustomPlayMp3;

LineVoice::LineVoice(QObject* host, std::function<void()> lineEnded)
    : QObject(host)
    , m_listeners(media::listenerSet({{GameCustomPlayMp3::MP3_PLAY_FINISH, this, std::move(lineEnded)}}))
{
}

void LineVoice::play(records::LessonLine& line)
{
    stop();
    if (!m_isSlow)
        return playFile(line.mp3);

    // A missing slow address is derived here and kept in the caller's line.
    if (line.slowMp3.isEmpty())
        line.slowMp3 = media_address::slowOf(line.mp3Server);
    m_mp3Single.addEventListener(GameCustomPlayMp3::MP3_ERRO, this, [this, normal = line.mp3] {
        stop();
        playFile(normal);
    });
    playFile(line.slowMp3);
}

void LineVoice::stop()
{
    m_mp3Single.removeEventListener(GameCustomPlayMp3::MP3_ERRO, this);
    m_mp3Single.stopMp3Sound();
}

void LineVoice::release()
{
    stop();
    m_mp3Single.cleanMp3();
}

void LineVoice::playFile(const QString& address)
{
    m_mp3Single.playMp3(address, m_listeners);
}

} // namespace lessons
