/*
 * Joins an audio bar to the kana player: CONTROL_AUDIO starts or releases the sound, and the
 * player's progress moves the knob. Listeners on the player are registered under this object, so
 * stopListening drops them together.
 */
#include "kana_study/audio_bar/page_audio.h"

#include "kana_study/kana_sound.h"

namespace kana_study {
namespace {
using State = PlayButton::State;
}

PageAudio::PageAudio(AudioGroup& audio)
    : m_audio(audio)
{
    audio.addEventListener(CONTROL_AUDIO, this,
                           [this] { m_audio.btn()->state() == State::Stop ? stop() : play(); });
}

void PageAudio::stop()
{
    // Comes before the release, so that a STOP_AUDIO from it cannot reach the bar.
    stopListening();
    kanaPlayer().cleanMp3();
}

void PageAudio::play()
{
    // The player lets go of its last sound first, which must not be taken for the end of this one.
    stopListening();
    kanaPlayer().playMp3(
        audioObJ, media::listenerSet({{CustomPlayMp3::MP3_PROGRESS, this, [this] { showProgress(); }}}));
    // Added after playMp3, so that only this sound's end resets the button.
    kanaPlayer().addEventListener(CustomPlayMp3::STOP_AUDIO, this, [this] {
        stopListening();
        m_audio.btn()->changeCurrentState(State::Stop);
    });
}

void PageAudio::showProgress()
{
    const qreal rate = kanaPlayer().mp3ProgressRate();
    // The first rate above 0 shows that sound is coming, which ends the wait in Busy.
    if (PlayButton& btn = *m_audio.btn(); !btn.isCanPlay && rate > 0) {
        btn.isCanPlay = true;
        btn.setState(State::Play);
    }
    m_audio.setProgress(rate);
}

void PageAudio::stopListening()
{
    kanaPlayer().removeEventListeners(this);
}

} // namespace kana_study
