#pragma once

#include "kana_study/audio_bar/audio_group.h"
#include "records/sound_record.h"

namespace kana_study {

/// Plays the recording of a page on the kana player as an audio bar asks, and moves the bar with it.
class PageAudio : public QObject {
public:
    explicit PageAudio(AudioGroup& audio);

    records::SoundRecord audioObJ;

    /// Releases whatever the kana player holds, without telling the bar.
    void stop();

private:
    void play();
    void showProgress();
    void stopListening();

    AudioGroup& m_audio;
};

} // namespace kana_study
