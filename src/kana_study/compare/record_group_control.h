#pragma once

#include "kana_study/compare/record_control.h"

namespace kana_study {

/// The record-and-compare control of the word overlay, which looks at the shown word's recording itself.
class RecordGroupControl : public kana_study::RecordControl {
    Q_OBJECT
public:
    using RecordControl::RecordControl;

    toolkit::Ref<media::Samples> nowRecordByte;

    /// The phase, followed by "Two" if the word had a recording when it began and by "One" if not.
    QString nowState() const;
    /// Goes to Phase::Normal without a report; the host can ask for no other phase.
    void setBtnState(Phase phase);
    /// The control shows no tips.
    void resetTips() {}

    void tapPlay() override;
    void tapRecord() override;
    void tapRecording() override;
    void tapPlayRecord() override;

private:
    Phase phase() const override { return m_phase; }
    bool offersRecording() const override { return m_hadRecording; }

    bool hasRecording() const { return nowRecordByte && !nowRecordByte->isEmpty(); }
    void show(Phase phase);
    void goTo(Phase phase);

    Phase m_phase = Phase::Normal;
    bool m_hadRecording = false;
};

} // namespace kana_study
