#include "platform/qt/qt_video.h"

#include "platform/clock.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {
namespace {

constexpr Duration firstFramePatience{10'000};
constexpr Duration seekCheckInterval{150};
constexpr Duration seekTolerance{500};
constexpr int seekAttempts = 10;
constexpr double millisecondsPerSecond = 1000;

class QtVideoStream : public VideoStream {
public:
    QtVideoStream(const QUrl& address, Http& http)
    {
        if (!QMediaDevices::defaultAudioOutput().isNull())
            m_player.setAudioOutput(&m_audio.emplace());
        m_player.setVideoSink(&m_frames);

        connect(&m_frames, &QVideoSink::videoFrameChanged, this, &QtVideoStream::show, Qt::QueuedConnection);
        connect(&m_player, &QMediaPlayer::errorOccurred, this, &QtVideoStream::fail, Qt::QueuedConnection);
        connect(&m_player, &QMediaPlayer::durationChanged, this, &QtVideoStream::tellDuration,
                Qt::QueuedConnection);
        m_seeking.callOnTimeout(this, &QtVideoStream::checkSeek);
        m_firstFrame.setSingleShot(true);
        m_firstFrame.callOnTimeout(this, &QtVideoStream::fail);

        if (address.isLocalFile())
            load(address.toLocalFile());
        else
            m_download = http.send({address.toString(QUrl::FullyEncoded)},
                                   [this](const HttpAnswer& answer) { keep(answer); });
    }

    double time() const override
    {
        if (m_seeking.isActive())
            return m_seekTarget / millisecondsPerSecond;
        return (hasEnded() ? m_player.duration() : m_player.position()) / millisecondsPerSecond;
    }

    void pause() override
    {
        m_isPaused = true;
        if (!hasEnded())
            m_player.pause();
        report(&VideoStream::paused);
    }

    void resume() override
    {
        m_isPaused = false;
        m_player.play();
        report(&VideoStream::playbackStarted);
    }

    void seek(double time) override
    {
        m_seekTarget = qRound64(time * millisecondsPerSecond);
        m_seekAttemptsLeft = seekAttempts;
        m_seeking.start(seekCheckInterval);
        m_player.setPosition(m_seekTarget);
    }

private:
    bool hasEnded() const { return m_player.mediaStatus() == QMediaPlayer::EndOfMedia; }
    void report(void (VideoStream::*signal)())
    {
        QMetaObject::invokeMethod(this, signal, Qt::QueuedConnection);
    }

    /// GStreamer 1.22 frees an event twice when it seeks in an FLV that it streams, so the video comes whole
    /// first.
    void keep(const HttpAnswer& answer)
    {
        if (answer.succeeded() && m_copy.open() && m_copy.write(answer.body) == answer.body.size() &&
            m_copy.flush())
            load(m_copy.fileName());
        else
            fail();
    }

    void load(const QString& file)
    {
        m_player.setSource(QUrl::fromLocalFile(file));
        m_firstFrame.start(firstFramePatience);
        m_isPaused ? pause() : resume();
    }

    /// The backend drops a seek that comes while it is changing state, without a word.
    void checkSeek()
    {
        const bool hasArrived = std::abs(m_player.position() - m_seekTarget) < seekTolerance.count();
        if (hasArrived || hasEnded() || --m_seekAttemptsLeft == 0)
            m_seeking.stop();
        else
            m_player.setPosition(m_seekTarget);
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

    Pending m_download;
    QTemporaryFile m_copy;
    bool m_isPaused = false;
    QVideoSink m_frames;
    std::optional<QAudioOutput> m_audio;
    QMediaPlayer m_player;
    QTimer m_firstFrame;
    QTimer m_seeking;
    qint64 m_seekTarget = 0;
    int m_seekAttemptsLeft = 0;
};

} // namespace

std::unique_ptr<VideoStream> QtVideo::open(const QUrl& address)
{
    return std::make_unique<QtVideoStream>(address, m_http);
}

} // namespace platform
