/*
 * Plays one sound on the default output and reports when it has ended. Each tick refills the
 * device's buffer with freshly rendered frames, then compares the estimated position with the
 * sound's length. Without a device the clock alone moves the position, so the end is still
 * reported.
 */
#include "platform/qt/multimedia/output_stream.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr auto tickInterval = 15ms;
/// Enough to ride out the opening of a screen.
constexpr qint64 bufferFrames = Sound::frameRate / 4;
constexpr auto silentTail = 600ms;
/// A device that takes nothing for this long has gone.
constexpr auto patience = 3s;
constexpr qint64 frameBytes = sizeof(Frame);

} // namespace

OutputStream::OutputStream(Sound sound, qreal volume, std::function<void()> ended, QObject* parent)
    : QObject(parent)
    , m_sound(std::move(sound))
    , m_volume(static_cast<float>(volume))
    , m_ended(std::move(ended))
{
    openDevice();
    m_sinceWrite.start();
    feed();
    m_ticks.callOnTimeout(this, &OutputStream::tick);
    m_ticks.start(tickInterval);
}

OutputStream::~OutputStream()
{
    closeDevice();
}

Duration OutputStream::position() const
{
    // The estimate is what had been heard at the last write plus the time since. While a device is
    // open it cannot pass what has been written.
    const Duration byTheClock = m_heardAtWrite + Duration(m_sinceWrite.elapsed());
    return m_sink ? std::min(byTheClock, Sound::durationOf(m_framesWritten)) : byTheClock;
}

void OutputStream::abandon()
{
    // Before the end is reported, this drops the callback and cuts the sound off at once. After
    // it, an open device plays out its silent tail and tick() deletes the object.
    m_isAbandoned = true;
    if (std::exchange(m_ended, {}))
        closeDevice();
    if (!m_sink)
        deleteLater();
}

void OutputStream::openDevice()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setSampleRate(Sound::frameRate);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(bufferFrames * frameBytes);
    m_output = m_sink->start();
    if (!m_output)
        m_sink.reset();
}

void OutputStream::closeDevice()
{
    if (const auto sink = std::exchange(m_sink, nullptr))
        sink->reset();
}

void OutputStream::feed()
{
    if (!m_sink)
        return;

    const qint64 before = m_framesWritten;
    while (writeFrames(std::min(m_sink->bytesFree() / frameBytes, Sound::maxFramesPerRequest))) {
    }
    if (m_framesWritten > before) {
        // The buffer counts as full after a write: with 10,000 frames written and room for 4,000,
        // 6,000 have been heard. The first writes may not fill it, hence the floor of 0.
        m_heardAtWrite =
            Sound::durationOf(std::max<qint64>(0, m_framesWritten - m_sink->bufferSize() / frameBytes));
        m_sinceWrite.start();
    } else if (m_sink->state() == QAudio::StoppedState || Duration(m_sinceWrite.elapsed()) > patience) {
        closeDevice();
    }
}

bool OutputStream::writeFrames(qint64 count)
{
    if (count <= 0)
        return false;

    // The frames start out silent and only the sound's share is rendered. With 900 of 1,000 frames
    // written, a request for 300 gets 100 of sound and 200 of silence.
    std::vector<Frame> frames(count);
    const auto sounding =
        std::span(frames).first(std::clamp<qint64>(m_sound.frameCount - m_framesWritten, 0, count));
    m_sound.render(m_framesWritten, sounding);
    for (Frame& frame : sounding)
        frame = {frame.left * m_volume, frame.right * m_volume};

    // A failed write returns -1, which divides to 0 frames, so the count never runs backwards.
    const qint64 taken =
        m_output->write(reinterpret_cast<const char*>(frames.data()), count * frameBytes) / frameBytes;
    m_framesWritten += taken;
    return taken == count;
}

void OutputStream::tick()
{
    feed();
    // The end is reported first and the device closes silentTail later, on another tick.
    if (position() >= m_sound.length() + silentTail && !m_ended) {
        closeDevice();
        m_ticks.stop();
        if (m_isAbandoned)
            deleteLater();
    } else if (position() >= m_sound.length() && m_ended) {
        // The callback is cleared before it runs, so it runs once, and abandon() called from
        // inside it lets the tail play out.
        std::exchange(m_ended, {})();
    }
}

} // namespace platform
