#include "platform/qt/multimedia/qt_speaker.h"

#include "platform/qt/multimedia/output_stream.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>

namespace platform {
namespace {

/// After the start, and before anyone can have asked for a sound.
constexpr Duration warmUpDelay{600};

class QtChannel : public Channel {
public:
    explicit QtChannel(OutputStream* stream)
        : m_stream(stream)
    {
    }
    ~QtChannel() override
    {
        if (m_stream)
            m_stream->abandon();
    }

    Duration position() const override { return m_stream ? m_stream->position() : Duration(); }
    void setVolume(qreal volume) override
    {
        if (m_stream)
            m_stream->setVolume(volume);
    }

private:
    QPointer<OutputStream> m_stream;
};

} // namespace

QtSpeaker::QtSpeaker()
{
    // The first question connects to the sound server, which the first sound should not have to wait for.
    QTimer::singleShot(warmUpDelay, &m_streams, [] { QMediaDevices::defaultAudioOutput(); });
}

std::unique_ptr<Channel> QtSpeaker::play(Sound sound, qreal volume, std::function<void()> ended)
{
    return std::make_unique<QtChannel>(
        new OutputStream(std::move(sound), volume, std::move(ended), &m_streams));
}

} // namespace platform
