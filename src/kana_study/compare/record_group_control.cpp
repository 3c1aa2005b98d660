/*
 * Moves the control of the word overlay from phase to phase and checks `nowRecordByte` itself at
 * every step. Taps change the phase and report it, while the host's return to `Normal` stays
 * silent.
 */
#include "kana_study/compare/record_group_control.h"

#include "kana_study/kana_sound.h"

namespace kana_study {

QString RecordGroupControl::nowState() const
{
    const QString name = toolkit::nameOf(m_phase);
    // `PlayRecording` needs no suffix, as it is entered only when there is a recording.
    return m_phase == Phase::PlayRecording ? name : name + (m_hadRecording ? "Two" : "One");
}

void RecordGroupControl::setBtnState(Phase phase)
{
    if (phase == Phase::Normal)
        show(phase);
}

void RecordGroupControl::tapPlay()
{
    if (isRecording())
        kanaRecorder().controlIosRecord(RecordMic::Command::Close);
    goTo(m_phase == Phase::Playing ? Phase::Normal : Phase::Playing);
}

void RecordGroupControl::tapRecord()
{
    if (kanaRecorder().getMicRequese())
        goTo(Phase::Recording);
}

void RecordGroupControl::tapRecording()
{
    // Looks at the samples as they are now, because `m_hadRecording` dates from the start of the
    // recording phase.
    goTo(hasRecording() ? Phase::PlayRecording : Phase::Normal);
}

void RecordGroupControl::tapPlayRecord()
{
    if (hasRecording())
        goTo(m_phase == Phase::PlayRecording ? Phase::Normal : Phase::PlayRecording);
}

void RecordGroupControl::show(Phase phase)
{
    m_phase = phase;
    // Held until the next phase change, so samples that arrive meanwhile alter neither the button
    // nor `nowState`.
    m_hadRecording = hasRecording();
    redraw();
}

void RecordGroupControl::goTo(Phase phase)
{
    show(phase);
    report();
}

} // namespace kana_study
