/*
 * Turns the learner's taps, gestures and panel events into steps of the lesson. hearControls()
 * connects the groups once, and control() sorts the button commands by name. While m_isVideoPlay
 * is set, play and pause go to the video; otherwise they act on the lines through m_stopBoolean.
 */
#include "lessons/player/learn_class_view.h"

#include "lessons/store/control_data.h"

namespace lessons {
namespace {

using media::VideoGroup;

// Goes round in a circle: Both, Translation, Japanese, and Both again.
SubMode modeAfter(SubMode mode)
{
    using enum SubMode;
    return mode == Both ? Translation : mode == Translation ? Japanese : Both;
}

} // namespace

void LearnClassView::hearControls()
{
    hear(m_controlBtn, CustomEvent::CONTROL_PLAY, &CustomEvent::controlWhat, this, &LearnClassView::control);
    hear(m_endGroup, CustomEvent::END_CONTROL_PLAY, &CustomEvent::endControlWhat, this,
         &LearnClassView::endControl);
    hear(m_subGroup, CustomEvent::SUB_ITEM_CLICK, &CustomEvent::subItemNum, this,
         &LearnClassView::subClickEvent);
    m_controlSub.addEventListener<CustomEvent>(
        CustomEvent::CHANGE_SUB, this,
        [this](const CustomEvent& choice) { setSubNum(SubMode(choice.showSubNum)); });
    m_messageGroup.addEventListener(MoreClassMessage::STOP_OUT_MP3, this, &LearnClassView::messageStopOutMp3);
}

void LearnClassView::control(const QString& what)
{
    if (what == "play")
        play();
    else if (what == "pause")
        pause();
    else if (what == "loop")
        toggleSlow();
    else if (what == "videoOn")
        openVideo();
    else if (what == "videoOff")
        m_videoUi.cleanAll();
    else if (what == "subBtn")
        setSubNum(modeAfter(m_subNum));
    else if (what == "important")
        showMessage();
}

void LearnClassView::play()
{
    if (m_isVideoPlay)
        return m_videoUi.controlVideoState(VideoGroup::State::Play);
    setStopBoolean(false);
    // Speaks the current line from its start, even if the pause came halfway through it.
    playLine();
}

void LearnClassView::pause()
{
    if (m_isVideoPlay)
        return m_videoUi.controlVideoState(VideoGroup::State::Pause);
    // Without this, a wait already running would still move on to the next line during the pause.
    m_clearTime.stop();
    m_voice.stop();
    setStopBoolean(true);
}

void LearnClassView::toggleSlow()
{
    m_voice.setSlow(!m_voice.isSlow());
    // The speeds are separate files, so the line starts over. During a video the choice is just
    // kept for later lines.
    if (!m_isVideoPlay)
        playLineAgain();
}

void LearnClassView::setSubNum(SubMode mode)
{
    m_subNum = mode;
    m_subGroup.setAc(m_msArray.value(m_progressNum), mode);
}

void LearnClassView::endControl(const QString& what)
{
    what == "replay" ? replay() : ControlData::getInstance().decideDonwload(what);
}

void LearnClassView::closePlayOver()
{
    // Brings back the subtitles that showPlayOver() removed. The lesson stays paused until the
    // learner presses play.
    showLines();
    setPlayOverVisible(false);
}

void LearnClassView::pictureGestureMove(int offset)
{
    using enum customMovePicture::Direction;
    // An offset of -1 goes forward and 1 goes back. On the last of 3 pages -1 opens the end panel,
    // and on the first page 1 does nothing.
    if (offset == -1)
        isOnLastPage() ? showPlayOver() : turnPage(Next);
    else if (offset == 1 && m_progressNum > 0)
        turnPage(Previous);
}

void LearnClassView::subClickEvent(int row)
{
    // turnPage() has already set the line index to 0 for the coming page; a row tapped during the
    // slide would overwrite it.
    if (m_movePictureGroup.isMoving())
        return;
    m_playDialogueNum = row;
    playLineAgain();
}

void LearnClassView::showMessageEvent()
{
    m_popUpProgress.setVisible(false);
    m_messageGroup.setVisible(!m_messageGroup.isVisible());
}

void LearnClassView::messageStopOutMp3()
{
    setStopBoolean(true);
    m_isVideoPlay ? m_videoUi.controlVideoState(VideoGroup::State::Pause) : stopMp3();
}

void LearnClassView::openVideo()
{
    // The lines stand still, and the play button speaks for the video.
    m_stopBoolean = true;
    m_controlBtn.setIsStop(false);
    stopMp3();
    m_isVideoPlay = true;

    // Added at each opening, and removed in leaveVideoMode() so that they do not pile up.
    m_videoUi.addEventListener(VideoGroup::VIDEO_REPLAY, this, [this] { m_controlBtn.setIsStop(false); });
    m_videoUi.addEventListener(VideoGroup::VIDEO_END, this, [this] { m_controlBtn.setIsStop(true); });
    m_videoUi.addEventListener(VideoGroup::VIDEO_CLOSE, this, [this] {
        // Video mode ends before the lines resume, so the play button acts on them again. The line
        // index has been kept, so the interrupted line is repeated.
        leaveVideoMode();
        setStopBoolean(false);
        playLine();
    });
    m_videoUi.setVisible(true);
    m_videoUi.PlayVideo(m_pvArray.value(m_progressNum).video);
}

void LearnClassView::leaveVideoMode()
{
    m_isVideoPlay = false;
    m_videoUi.removeEventListeners(this);
}

} // namespace lessons
