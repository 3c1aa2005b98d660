/*
 * Slides a bubble in and lets it speak on arrival, unless it only shows its label. An answer plays
 * the learner's recording, and the other bubbles play the term's sound.
 */
#include "exams/questions/sound/record_dialogue.h"

#include "exams/engine/exam_player.h"

namespace exams {
namespace {

using namespace std::chrono_literals;
using media::SoundPlayer;

constexpr auto slideInTime = 300ms;

} // namespace

RecordDialogue::RecordDialogue(QObject* host, Content content)
    : Panel(host)
    , m_content(std::move(content))
    , m_slideIn(this, "x", slideInTime)
{
}

void RecordDialogue::movePlay()
{
    // Answers start one screen width to the right, model lines one to the left.
    m_slideIn.play(isAnswer() ? 1 : -1, 0, [this] { arrive(); });
}

void RecordDialogue::arrive()
{
    if (state() != State::LabelShow)
        play();
    if (state() != State::RightSound)
        return;
    examPlayer().addEventListener(SoundPlayer::MP3_PLAY_FINISH, this, [this] {
        // The player is shared, so the listener goes at the first finish; otherwise each later
        // sound would report the recording as over again.
        examPlayer().removeEventListeners(this);
        dispatchEvent(PLAY_RECORD_OVER);
    });
}

void RecordDialogue::play() const
{
    if (state() == State::RightSound)
        examPlayer().playFloats(m_content.recordBtype);
    else
        examPlayer().playMp3(*m_content.acData);
}

} // namespace exams
