#pragma once

#include "kana_study/compare/record_control.h"
#include "kana_study/kana_sound.h"

namespace kana_study {

/// Plays and records on behalf of a record-and-compare control, and tells when a sound of its own has ended.
class Comparer : public QObject {
public:
    Comparer(RecordControl& control, std::function<void()> soundEnded);

    template <class Sound>
    void play(const Sound& sound)
    {
        kanaPlayer().playMp3(sound);
        kanaPlayer().addEventListener(CustomPlayMp3::MP3_PLAY_FINISH, this, [this] {
            stopListening();
            m_soundEnded();
        });
    }
    void stopPlaying();
    /// Leaves the sound to play on.
    void stopListening();

    /// The new recording, which grows until `endRecording`.
    toolkit::Ref<media::Samples> record();
    /// Whether one was running.
    bool endRecording();

private:
    RecordControl& m_control;
    std::function<void()> m_soundEnded;
    bool m_isRecord = false;
};

} // namespace kana_study
