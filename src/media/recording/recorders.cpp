/*
 * Starts recordings for three features on top of the shared recorder, each with its own answer to
 * a missing permission: refuse, start once it is granted, or merely ask.
 */
#include "media/recording/recorders.h"

#include "media/sound/players.h"

namespace media {
namespace {

constexpr int kanaGain = 100;
constexpr int hertzPerKilohertz = 1000;
constexpr int meterBars = 4;
constexpr qreal fullLevel = 200;

/// Bar 0 shows the newest sample.
void feedMeter(IRecordControl& meter, const Samples& samples)
{
    // A sample at half of full scale gives level 100. With only two samples so far, bars 2 and 3
    // are left as they are.
    for (int bar = 0; bar < std::min<qsizetype>(meterBars, samples.size()); ++bar)
        meter.updateBars(bar, fullLevel * std::abs(samples[samples.size() - 1 - bar]) / fullScale);
}

} // namespace

bool kana::RecordMic::startRecord(const toolkit::Ref<Samples>& byteSamples, int rate, bool,
                                  IRecordControl* recordIng)
{
    if (!getMicRequese())
        return false;

    CustomPlayMp3& player = CustomPlayMp3::getStance();
    player.stopMp3Sound();
    // The player must replay at the rate of the recording: 16 kHz becomes 16,000 here and in the
    // capture below.
    player.samplingRate = rate * hertzPerKilohertz;

    // The control may be destroyed while the recording runs. The guarded pointer then turns null
    // and the meter is skipped; samples are still collected.
    const QPointer meterLives = dynamic_cast<QObject*>(recordIng);
    record({player.samplingRate, kanaGain}, [=](platform::Microphone::Block block) {
        for (const float sample : block)
            byteSamples->append(static_cast<int>(double(sample) * fullScale));
        if (meterLives)
            feedMeter(*recordIng, *byteSamples);
    });
    return true;
}

void exam::RecordMic::startRecord(const toolkit::Ref<QByteArray>& buffer)
{
    CustomPlayMp3::getStance().stopMp3Sound();
    // One closure serves both ways: it runs at once, or later as the answer to the question.
    const auto start = [this, buffer] { recordFloats(buffer); };
    if (ensurePermission(start))
        start();
}

void exam::RecordMic::cleanAll(bool keepOff)
{
    stopRecord();
    m_isKeptOff = keepOff;
}

void CustomMic::startRecord(const toolkit::Ref<QByteArray>& recordByte)
{
    if (ensurePermission())
        recordFloats(recordByte);
}

} // namespace media
