#pragma once

#include "lessons/recorder/record_progress_group.h"
#include "media/sound/sound_player.h"
#include "toolkit/panels/timer.h"

namespace lessons {

/// A take, as the store keeps it.
struct Recording {
    /// Mono floats, 44,100 a second.
    QByteArray recordByte;
    /// Its length in ticks of 100 ms.
    int times = 0;

    bool isEmpty() const { return times <= 0 || recordByte.isEmpty(); }

    void fields(auto&& field)
    {
        field("recordByte", recordByte);
        field("times", times);
    }
};

/// Records the learner saying one line, keeps the take in the store, and plays it with its bar.
class OwnVoice : public QObject {
public:
    OwnVoice(QObject* host, RecordProgressGroup& bars);

    /// Turns to a line of the open lesson, and offers its stored take if there is one.
    void turnTo(int slide, int line);

    void startTake();
    /// Keeps and plays the take, unless it is too short or empty.
    void endTake();

    void play();
    /// Stops playing; a take in progress is dropped.
    void stop();

private:
    void advanceBar();

    RecordProgressGroup& m_bars;
    QString m_key;
    Recording m_recording;
    /// The buffer that the microphone fills, while it does.
    toolkit::Ref<QByteArray> m_take;
    int m_progressTimes = 0;
    toolkit::Timer m_time{this};
    toolkit::Timer m_progressTime{this};
    media::SoundPlayer m_sound{this};
};

} // namespace lessons
