#include "kana_study/compare/comparer.h"

namespace kana_study {
namespace {
constexpr int kilohertz = 16;
}

Comparer::Comparer(RecordControl& control, std::function<void()> soundEnded)
    : m_control(control)
    , m_soundEnded(std::move(soundEnded))
{
}

void Comparer::stopPlaying()
{
    kanaPlayer().stopMp3Sound();
    stopListening();
}

void Comparer::stopListening()
{
    kanaPlayer().removeEventListeners(this);
}

toolkit::Ref<media::Samples> Comparer::record()
{
    // Otherwise the end of someone else's sound would put the control to rest with the microphone open.
    stopListening();

    auto samples = toolkit::makeRef<media::Samples>();
    m_isRecord = kanaRecorder().startRecord(samples, kilohertz, false, &m_control);
    return samples;
}

bool Comparer::endRecording()
{
    if (m_isRecord)
        kanaRecorder().stopRecord();
    return std::exchange(m_isRecord, false);
}

} // namespace kana_study
