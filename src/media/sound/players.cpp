/*
 * Adds progress and release events to one player, and to another a state in which it refuses to
 * play.
 */
#include "media/sound/players.h"

namespace media {

void kana::CustomPlayMp3::playMp3(const Samples& recording, ListenerSet listeners)
{
    playSound(soundOf(recording, samplingRate), std::move(listeners));
}

void kana::CustomPlayMp3::cleanMp3()
{
    SoundPlayer::cleanMp3();
    send(STOP_AUDIO);
}

void kana::CustomPlayMp3::soundStarted()
{
    m_progressReports.everyFrame([this] {
        // The reports end themselves at the first frame without a sound. A rate of 1 is left to
        // soundEnded().
        if (!isPlaying())
            m_progressReports.stop();
        else if (mp3ProgressRate() < 1)
            send(MP3_PROGRESS);
    });
}

void kana::CustomPlayMp3::soundEnded()
{
    // The progress is already 1 here, so listeners see a full bar before the end event.
    send(MP3_PROGRESS);
    SoundPlayer::soundEnded();
}

void exam::CustomPlayMp3::intoRecordState(bool isRecording)
{
    m_isInRecordState = isRecording;
    if (isRecording)
        stopMp3Sound();
}

} // namespace media
