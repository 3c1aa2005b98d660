/*
 * Copies the sound's progress to the line's bar on every frame, from its start until it ends or is
 * cleaned.
 */
#pragma once

#include "lessons/recorder/record_progress_group.h"
#include "media/sound/sound_player.h"
#include "toolkit/panels/timer.h"

namespace lessons {

/// Plays the line that the learner is to repeat, and moves its bar.
class LineSound : public media::SoundPlayer {
public:
    LineSound(QObject* host, RecordProgressGroup& bars)
        : SoundPlayer(host)
        , m_bars(bars)
    {
    }

    void cleanMp3() override
    {
        // Stops first, so no frame asks for progress while the sound is cleaned.
        m_frames.stop();
        SoundPlayer::cleanMp3();
    }

private:
    void soundStarted() override
    {
        m_frames.everyFrame([this] { m_bars.setPlayNum(mp3ProgressRate()); });
    }

    void soundEnded() override
    {
        m_frames.stop();
        // The last frame may fall short of the end, so the bar is filled here.
        m_bars.setPlayNum(1);
        m_bars.changeBtnState(RecordProgressGroup::Playing::Neither);
    }

    RecordProgressGroup& m_bars;
    toolkit::Timer m_frames{this};
};

} // namespace lessons
