/*
 * Records into a shared buffer while a timer counts ticks, then stores the take and plays it with
 * a bar that runs on the same ticks. turnTo() must come first, as it sets the key under which
 * endTake() saves.
 */
#include "lessons/recorder/own_voice.h"

#include "media/recording/recorders.h"
#include "shell/config.h"
#include "toolkit/data/store.h"

namespace lessons {
namespace {
using namespace std::chrono_literals;
constexpr auto tick = 100ms;
} // namespace

using media::CustomMic;
using shell::Config;
using Playing = RecordProgressGroup::Playing;

OwnVoice::OwnVoice(QObject* host, RecordProgressGroup& bars)
    : QObject(host)
    , m_bars(bars)
{
}

void OwnVoice::turnTo(int slide, int line)
{
    m_key = Config::localClassStr + QString("recordObj%1_%2").arg(slide).arg(line);
    m_recording = Config::per().read<Recording>(m_key).value_or(Recording());
    m_bars.setRecordVisiable(!m_recording.isEmpty());
    m_bars.setRecordNum(m_recording.isEmpty() ? 0 : 1);
}

void OwnVoice::startTake()
{
    m_bars.changeBtnState(Playing::Neither);
    m_bars.setRecordVisiable(true);
    m_recording = {};
    m_take = toolkit::makeRef<QByteArray>();
    CustomMic::getInstance().startRecord(m_take);
    m_time.repeat(tick, [this] { ++m_recording.times; });
}

void OwnVoice::endTake()
{
    if (!m_take)
        return;
    // Copied before stop(), which lets go of the buffer.
    m_recording.recordByte = *m_take;
    stop();
    // A button released before the first 100 ms tick leaves times at 0, and the store keeps any
    // earlier take.
    if (m_recording.isEmpty())
        return;

    Config::per().set(m_key, m_recording);
    Config::per().save();
    play();
}

void OwnVoice::play()
{
    if (m_recording.isEmpty())
        return m_bars.changeBtnState(Playing::Neither);

    m_bars.changeBtnState(Playing::Record);
    m_bars.setRecordNum(0);
    m_progressTimes = 0;
    m_sound.playFloats(m_recording.recordByte);
    m_progressTime.repeat(
        tick, [this] { advanceBar(); }, m_recording.times);
}

void OwnVoice::stop()
{
    // Clearing m_take in the same step means the microphone is stopped once per take.
    if (std::exchange(m_take, {}))
        CustomMic::getInstance().stopRecord();
    m_time.stop();
    m_progressTime.stop();
    m_sound.cleanMp3();
}

void OwnVoice::advanceBar()
{
    // For a take of 12 ticks, the sixth gives 0.5. play() turns away takes of 0 ticks, so the
    // divisor is positive.
    m_bars.setRecordNum(qreal(++m_progressTimes) / m_recording.times);
    if (m_progressTimes == m_recording.times)
        m_bars.changeBtnState(Playing::Neither);
}

} // namespace lessons
