/*
 * Asks for the microphone and holds the running capture, whose presence is what counts as
 * recording.
 */
#include "media/recording/recorder.h"

#include "toolkit/runtime.h"

namespace media {
namespace {
constexpr platform::CaptureSettings floatCapture{.samplesPerSecond = platform::Sound::frameRate, .gain = 60};
}

void Recorder::stopRecord()
{
    // A permission question may still be open; without this, its answer could start a recording
    // after the stop.
    m_question.cancel();
    m_capture.reset();
}

bool Recorder::ensurePermission(std::function<void()> granted)
{
    platform::Microphone& microphone = toolkit::device().microphone;
    if (microphone.isPermitted())
        return true;
    m_question = microphone.askPermission(std::move(granted));
    return false;
}

void Recorder::record(platform::CaptureSettings settings,
                      std::function<void(platform::Microphone::Block)> take)
{
    // Assignment alone would open the new capture before letting go of the old one.
    m_capture.reset();
    m_capture = toolkit::device().microphone.capture(settings, std::move(take));
}

void Recorder::recordFloats(const toolkit::Ref<QByteArray>& buffer)
{
    // The lambda holds its own reference to the buffer, which therefore outlives the caller's.
    record(floatCapture, [buffer](platform::Microphone::Block block) {
        buffer->append(reinterpret_cast<const char*>(block.data()),
                       static_cast<qsizetype>(block.size_bytes()));
    });
}

} // namespace media
