/*
 * Turns taps on the button into knob movements and requests to the host. A start first runs the
 * knob back to where it was stopped and only then sends CONTROL_AUDIO; a stop sends it at once,
 * while the knob goes home. Two effects drive the same knob, so one is stopped before the other
 * plays.
 */
#include "kana_study/audio_bar/audio_group.h"

#include "toolkit/display/stage.h"

namespace kana_study {
namespace {

using namespace std::chrono_literals;
using toolkit::Stage;

constexpr auto knobMove = 250ms;
constexpr qreal heightInDp = 68;
// The track takes a share of the bar's width, less the button's room, which is measured in bar heights.
constexpr qreal trackShare = 0.9;
constexpr qreal buttonRoom = 1.3;

} // namespace

void PlayButton::changeCurrentState(State state)
{
    setState(state);
    dispatchEvent(HAND_CONTROL_AUDIO);
}

void PlayButton::tap()
{
    // From Play or Busy a tap stops. From Stop it goes to Play if the sound has been heard before,
    // otherwise to Busy.
    setState(m_state != State::Stop ? State::Stop : isCanPlay ? State::Play : State::Busy);
    dispatchEvent(CONTROL_AUDIO);
}

AudioGroup::AudioGroup(QObject* host, QSizeF size)
    : Panel(host)
    , m_size(size)
    , m_stopMove(this, "tipCirl", knobMove)
    , m_playMove(this, "tipCirl", knobMove)
{
    m_btn.addEventListener(CONTROL_AUDIO, this, &AudioGroup::followTap);
    m_btn.addEventListener(PlayButton::HAND_CONTROL_AUDIO, this, &AudioGroup::bringKnobHome);
}

QSizeF AudioGroup::acrossTheScreen()
{
    return {Stage::width(), heightInDp * Stage::dp()};
}

qreal AudioGroup::rectProgress() const
{
    // A bar of 400 by 50 has a track of 0.9 * 400 - 1.3 * 50 = 295.
    return trackShare * m_size.width() - buttonRoom * m_size.height();
}

void AudioGroup::setProgress(qreal rate)
{
    m_stopMove.stop();
    setTipCirl(rate * rectProgress());
    if (rate == 1) {
        m_btn.setState(PlayButton::State::Stop);
        bringKnobHome();
        // bringKnobHome has just saved the end of the track; the next play must start from 0
        // instead.
        m_prePosition = 0;
    }
}

void AudioGroup::followTap()
{
    if (m_btn.state() == PlayButton::State::Stop) {
        bringKnobHome();
        dispatchEvent(CONTROL_AUDIO);
    } else {
        m_stopMove.stop();
        m_playMove.playTo(m_prePosition, [this] { dispatchEvent(CONTROL_AUDIO); });
        // progressRect switches to m_prePosition as soon as the effect runs, so QML must read it
        // again.
        emit knobMoved();
    }
}

void AudioGroup::bringKnobHome()
{
    m_playMove.stop();
    m_prePosition = m_tipCirl;
    m_stopMove.playTo(0);
    emit knobMoved();
}

} // namespace kana_study
