#pragma once

#include "media/recording/recorder.h"
#include "media/sound/sounds.h"
#include "toolkit/singleton.h"

namespace media {

/// A control with a level meter of four bars. Its class is also a QObject.
class IRecordControl {
public:
    virtual ~IRecordControl() = default;
    /// `bar` runs from 0 to 3, `level` from 0 to 200.
    virtual void updateBars(int bar, qreal level) = 0;
};

namespace kana {

/// The recorder of kana study, whose recordings the kana player plays.
class RecordMic : public Recorder, public toolkit::Singleton<RecordMic> {
public:
    enum class Command { Open, Stop, Close };

    explicit RecordMic(Token) {}

    /// Whether the microphone may be used; if not, the learner is asked.
    bool getMicRequese() { return ensurePermission(); }
    /// Appends to `byteSamples`, at `rate` kHz, and feeds the meter of `recordIng`. False without the
    /// permission.
    bool startRecord(const toolkit::Ref<Samples>& byteSamples, int rate = 16, bool isEstimate = false,
                     IRecordControl* recordIng = nullptr);
    /// Every command ends a running recording.
    void controlIosRecord(Command) { stopRecord(); }
};

} // namespace kana

namespace exam {

/// The recorder of the exams' sound questions.
class RecordMic : public Recorder, public toolkit::Singleton<RecordMic> {
public:
    explicit RecordMic(Token) {}

    /// Without the permission, the recording starts when that is granted.
    void startRecord(const toolkit::Ref<QByteArray>& buffer);
    void initRecord() { m_isKeptOff = false; }
    void cleanAll(bool keepOff = false);
    /// The learner has asked to read silently.
    bool isKeptOff() const { return m_isKeptOff; }

private:
    bool m_isKeptOff = false;
};

} // namespace exam

/// The recorder of the lessons' shadowing tab.
class CustomMic : public Recorder, public toolkit::Singleton<CustomMic> {
public:
    explicit CustomMic(Token) {}

    /// Without the permission it only asks; recording works from the next call.
    void startRecord(const toolkit::Ref<QByteArray>& recordByte);
    /// Ends this recorder; the next `getInstance()` makes a new one.
    void cleanAll() { dropInstance(); }
};

} // namespace media
