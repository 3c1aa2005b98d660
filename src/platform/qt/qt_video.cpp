#include "platform/qt/qt_video.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {
namespace {

constexpr double millisecondsPerSecond = 1000;

class QtVideoStream : public VideoStream {
public:
    QtVideoStream(const QUrl& address, Duration patience)
    {
        if (!QMediaDevices::defaultAudioOutput().isNull())
            m_player.setAudioOutput(&m_audio.emplace());
        m_player.setVideoSink(&m_frames);

        connect(&m_frames, &QVideoSink::videoFrameChanged, this, &QtVideoStream::show, Qt::QueuedConnection);
        connect(&m_player, &QMediaPlayer::errorOccurred, this, &QtVideoStream::fail, Qt::QueuedConnection);
        connect(&m_player, &QMediaPlayer::durationChanged, this, &QtVideoStream::tellDuration,
                Qt::QueuedConnection);
        m_firstFrame.setSingleShot(true);
        m_firstFrame.callOnTimeout(this, &QtVideoStream::fail);
        m_firstFrame.start(patience);

        m_player.setSource(address);
        resume();
    }

    double time() const override
    {
        return (hasEnded() ? m_player.duration() : m_player.position()) / millisecondsPerSecond;
    }

    void pause() override
    {
        if (!hasEnded())
            m_player.pause();
        report(&VideoStream::paused);
    }

    void resume() override
    {
        m_player.play();
        report(&VideoStream::playbackStarted);
    }

    void seek(double time) override
    {
        // A player that has run out starts again from 0 unless it is paused first.
        if (hasEnded())
            m_player.pause();
        m_player.setPosition(qRound64(time * millisecondsPerSecond));
    }

private:
    bool hasEnded() const { return m_player.mediaStatus() == QMediaPlayer::EndOfMedia; }
    void report(void (VideoStream::*signal)())
    {
        QMetaObject::invokeMethod(this, signal, Qt::QueuedConnection);
    }

    void show(const QVideoFrame& frame)
    {
        if (!frame.isValid())
            return;
        emit frameReady(frame.toImage());
        if (m_firstFrame.isActive()) {
            m_firstFrame.stop();
            emit bufferFull();
        }
    }

    void tellDuration(qint64 milliseconds)
    {
        if (milliseconds > 0)
            emit durationKnown(milliseconds / millisecondsPerSecond);
    }

    void fail()
    {
        m_firstFrame.stop();
        emit failed();
    }

    QVideoSink m_frames;
    std::optional<QAudioOutput> m_audio;
    QMediaPlayer m_player;
    QTimer m_firstFrame;
};

} // namespace

std::unique_ptr<VideoStream> QtVideo::open(const QUrl& address)
{
    return std::make_unique<QtVideoStream>(address, m_patience);
}

} // namespace platform
