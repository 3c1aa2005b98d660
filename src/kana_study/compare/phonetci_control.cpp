/*
 * Moves the control of the kana detail from phase to phase, on taps and on commands from its host.
 * Taps that are not ignored end in `goTo`, which redraws and reports, while host commands use the
 * silent `show`, except that `SetPlaying` is reported like a tap.
 */
#include "kana_study/compare/phonetci_control.h"

#include "kana_study/kana_sound.h"

namespace kana_study {

void PhonetciControl::setBtnState(Command command)
{
    switch (command) {
    case Command::SetPlaying:
        return goTo(Phase::Playing);
    case Command::Mp3Stop:
        // The end of a sound keeps the recording on offer, whereas `Normal` withdraws it.
        return show(Phase::Normal, m_hasRecord);
    case Command::RecordStop:
        return show(Phase::Playing, true);
    case Command::Normal:
        return show(Phase::Normal, false);
    case Command::PlayRecordStop:
    case Command::NormalHasRecord:
        return show(Phase::Normal, true);
    }
}

void PhonetciControl::tapPlay()
{
    // Must come before `goTo`, which changes the phase that `isRecording` looks at.
    if (isRecording())
        kanaRecorder().controlIosRecord(RecordMic::Command::Stop);
    goTo(m_nowState == Phase::Playing ? Phase::StopMp3 : Phase::Playing);
}

void PhonetciControl::pressRecord()
{
    if (kanaRecorder().getMicRequese())
        kanaRecorder().controlIosRecord(RecordMic::Command::Open);
}

void PhonetciControl::tapRecord()
{
    if (kanaRecorder().getMicRequese())
        goTo(Phase::Recording);
}

void PhonetciControl::tapRecording()
{
    kanaRecorder().controlIosRecord(RecordMic::Command::Stop);
    goTo(Phase::PlayRecording);
}

void PhonetciControl::tapPlayRecord()
{
    // Without a recording the tap is ignored and nothing is reported.
    if (m_nowState == Phase::PlayRecording) {
        kanaPlayer().stopMp3Sound();
        goTo(Phase::Normal);
    } else if (m_hasRecord) {
        goTo(Phase::PlayRecording);
    }
}

void PhonetciControl::show(Phase state, bool hasRecord)
{
    m_nowState = state;
    m_hasRecord = hasRecord;
    redraw();
}

void PhonetciControl::goTo(Phase state)
{
    // Entering `PlayRecording` implies a recording, so the flag turns true there; other phases
    // carry it over.
    show(state, m_hasRecord || state == Phase::PlayRecording);
    report();
}

} // namespace kana_study
