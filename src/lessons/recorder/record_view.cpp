/*
 * Lays the lines of all pages out as one list of steps and takes the learner through them.
 * Commands from the control group record or change the step; those from the progress group play or
 * stop a sound.
 */
#include "lessons/recorder/record_view.h"

#include "lessons/widgets/report.h"
#include "media/recording/recorders.h"

namespace lessons {

RecordView::RecordView(QObject* host)
    : Panel(host, Hidden)
{
    hear(m_controlGroup, CustomEvent::RECORD_CONTROL, &CustomEvent::recordControlWhat, this,
         &RecordView::recordControl);
    hear(m_progressGroup, CustomEvent::RECORD_PLAY_CONTROL, &CustomEvent::recordPlayControl, this,
         &RecordView::recordPlayControl);
}

void RecordView::start(const Slides& pictureArray, const QList<Lines>& mp3Array)
{
    m_hasStart = true;
    m_steps.clear();
    // Pages of 2, 0 and 1 lines give the steps (0,0), (0,1) and (2,0).
    for (int slide = 0; slide < mp3Array.size(); ++slide) {
        for (int line = 0; line < mp3Array[slide].size(); ++line)
            m_steps.append({slide, line, pictureArray.value(slide).picture, mp3Array[slide][line]});
    }
    showStep(0);
}

void RecordView::cleanAll()
{
    // Without a start() since the last cleaning there is nothing to undo.
    if (!std::exchange(m_hasStart, false))
        return;
    stopEverything();
    m_controlGroup.clean();
    m_progressGroup.cleanAll();
    media::CustomMic::getInstance().cleanAll();
    m_steps.clear();
    emit changed();
}

void RecordView::showStep(int step)
{
    stopEverything();
    m_step = step;
    emit changed();

    m_playOverGroup.setVisible(false);
    // Must precede turnTo(), which shows the voice bar again if a take is stored.
    m_progressGroup.cleanAll();
    m_controlGroup.setControlVisible(step > 0, step + 1 < m_steps.size());
    m_ownVoice.turnTo(current().progressNum, current().playDialogueNum);
    m_lineSound.playMp3(current().line.mp3);
}

void RecordView::recordControl(const QString& what)
{
    if (what == "recordDown") {
        stopEverything();
        m_ownVoice.startTake();
    } else if (what == "recordUp") {
        // No stopEverything() here, since it would drop the take that endTake() is about to keep.
        m_ownVoice.endTake();
    } else {
        showStep(m_step + (what == "nextRecord" ? 1 : -1));
    }
}

void RecordView::recordPlayControl(const QString& what)
{
    // This alone serves both stop commands, which need no branch below.
    stopEverything();
    if (what == "musicPlay")
        m_lineSound.playMp3(current().line.mp3);
    else if (what == "recordPlay")
        m_ownVoice.play();
}

void RecordView::stopEverything()
{
    m_lineSound.cleanMp3();
    m_ownVoice.stop();
}

} // namespace lessons
