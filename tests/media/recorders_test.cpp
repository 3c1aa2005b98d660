/*
 * Drives three recorders through a simulated device and compares the buffers they fill. The
 * microphone gets its samples by hand or by moving the device's clock on. The test shares each
 * buffer with the recorder, so it can read what has arrived while a take is still running.
 */
#include "media/recording/recorders.h"
#include "media/sound/players.h"
#include "support/app_test.h"

namespace media {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

struct Meter : QObject, IRecordControl {
    void updateBars(int bar, qreal level) override { bars.append({bar, qRound(level)}); }
    QList<std::pair<int, int>> bars;
};

using Recorders = support::RuntimeTest;

TEST_F(Recorders, TheKanaRecorderCutsSamplesTowardsZeroAndFeedsTheMeter)
{
    // Sound is playing when the take starts, so the checks below show that startRecord silences
    // the speaker and turns the 16 it is given into a player rate of 16000.
    kana::CustomPlayMp3::getStance().playMp3(Samples(8000, 0));
    kana::RecordMic& recorder = kana::RecordMic::getInstance();
    const auto samples = toolkit::makeRef<Samples>();
    auto meter = std::make_unique<Meter>();
    ASSERT_TRUE(recorder.startRecord(samples, 16, false, meter.get()));
    EXPECT_TRUE(device.speaker.isSilent());
    EXPECT_EQ(kana::CustomPlayMp3::getStance().samplingRate, 16000);

    device.microphone.hear({1, -0.5});
    EXPECT_THAT(meter->bars, ElementsAre(Pair(0, 100), Pair(1, 200)));
    device.microphone.hear({0, 0, -1});
    EXPECT_EQ(meter->bars.size(), 6);
    // The meter goes while the take is still running. The next sample must be recorded without a
    // call into the destroyed object.
    meter.reset();
    device.microphone.hear({0});

    recorder.controlIosRecord(kana::RecordMic::Command::Open);
    EXPECT_FALSE(device.microphone.isOpen());
    // Full scale is 32767 on both sides, so -1 becomes -32767. Half of it is -16383.5, which is
    // cut to -16383, where rounding down would give -16384.
    EXPECT_THAT(*samples, ElementsAre(32767, -16383, 0, 0, -32767, 0));
}

TEST_F(Recorders, OnlyTheExamRecorderStartsByItselfOnceItIsAllowed)
{
    device.microphone.permitted = false;
    const auto lesson = toolkit::makeRef<QByteArray>();
    const auto exam = toolkit::makeRef<QByteArray>();
    EXPECT_FALSE(kana::RecordMic::getInstance().startRecord(toolkit::makeRef<Samples>()));
    CustomMic::getInstance().startRecord(lesson);
    exam::RecordMic::getInstance().startRecord(exam);
    EXPECT_EQ(device.microphone.timesAsked, 3);
    EXPECT_FALSE(device.microphone.isOpen());

    device.microphone.grant();
    device.clock.advance(1s);
    EXPECT_TRUE(lesson->isEmpty());
    // One second brings 44100 samples of 4 bytes each. The lesson's refused start is not taken up
    // again, so it has to be repeated below.
    EXPECT_EQ(exam->size(), 4 * 44100);
    exam::RecordMic::getInstance().cleanAll();

    CustomMic::getInstance().startRecord(lesson);
    device.clock.advance(500ms);
    CustomMic::getInstance().cleanAll();
    EXPECT_FALSE(device.microphone.isOpen());
    EXPECT_EQ(lesson->size(), 2 * 44100);
}

TEST_F(Recorders, ATakeThatEndedBeforeThePermissionCameNeverStarts)
{
    device.microphone.permitted = false;
    exam::RecordMic::getInstance().startRecord(toolkit::makeRef<QByteArray>());
    exam::RecordMic::getInstance().stopRecord();
    // The stop has withdrawn the waiting start, so the grant finds nothing to begin.
    device.microphone.grant();
    EXPECT_FALSE(device.microphone.isOpen());
}

} // namespace
} // namespace media
