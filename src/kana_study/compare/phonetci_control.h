#pragma once

#include "kana_study/compare/record_control.h"

namespace kana_study {

/// The record-and-compare control of the kana detail, which is told by its host whether there is a recording.
class PhonetciControl : public kana_study::RecordControl {
    Q_OBJECT
public:
    /// The host asks to play, or tells of a change that no tap on the control has made.
    enum class Command { SetPlaying, Mp3Stop, PlayRecordStop, RecordStop, Normal, NormalHasRecord };

    using RecordControl::RecordControl;

    Phase nowState() const { return m_nowState; }
    void setBtnState(Command command);

    void tapPlay() override;
    void pressRecord() override;
    void tapRecord() override;
    void tapRecording() override;
    void tapPlayRecord() override;

private:
    Phase phase() const override { return m_nowState; }
    bool offersRecording() const override { return m_hasRecord; }

    void show(Phase state, bool hasRecord);
    void goTo(Phase state);

    Phase m_nowState = Phase::Normal;
    bool m_hasRecord = false;
};

} // namespace kana_study
