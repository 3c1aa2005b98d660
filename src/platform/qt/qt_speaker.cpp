/*
 * Starts an OutputStream for each sound and returns a channel that controls it. The stream belongs
 * to m_streams and not to the channel, so either can go first: a destroyed channel abandons its
 * stream, and a channel whose stream is gone reports position zero and ignores volume changes.
 */
#include "platform/qt/qt_speaker.h"

#include "platform/qt/output_stream.h"

#include <QPointer>

namespace platform {
namespace {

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

std::unique_ptr<Channel> QtSpeaker::play(Sound sound, qreal volume, std::function<void()> ended)
{
    return std::make_unique<QtChannel>(
        new OutputStream(std::move(sound), volume, std::move(ended), &m_streams));
}

} // namespace platform
