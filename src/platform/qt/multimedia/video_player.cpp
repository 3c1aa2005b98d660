/*
 * Drives a QMediaPlayer and turns its events into the VideoStream signals. setUp has to come
 * first, as the other calls use the media player it makes. load sets the file and starts a timer
 * that reports failure unless a valid frame arrives in time; the first such frame stops it and
 * announces a full buffer. A seek is repeated by a second timer until the position is near the
 * target, the video has ended or the attempts run out.
 */
#include "platform/qt/multimedia/video_player.h"

#include "platform/clock.h"
#include "platform/qt/multimedia/video_picture.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {
namespace {

constexpr Duration firstFramePatience{10'000};
constexpr Duration seekCheckInterval{150};
constexpr Duration seekTolerance{500};
constexpr int seekAttempts = 10;
constexpr double millisecondsPerSecond = 1000;

} // namespace

void VideoPlayer::setUp(const QAudioDevice& output)
{
    // Children end in this order: the player before its outputs.
    m_player = new QMediaPlayer(this);
    auto* frames = new QVideoSink(this);
    if (!output.isNull())
        m_player->setAudioOutput(new QAudioOutput(output, this));
    m_player->setVideoSink(frames);

    // Queued, so the handlers run from this thread's event loop and not inside the backend's own
    // call.
    connect(frames, &QVideoSink::videoFrameChanged, this, &VideoPlayer::show, Qt::QueuedConnection);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &VideoPlayer::fail, Qt::QueuedConnection);
    connect(m_player, &QMediaPlayer::durationChanged, this, &VideoPlayer::tellDuration, Qt::QueuedConnection);
    m_seeking.callOnTimeout(this, &VideoPlayer::checkSeek);
    m_firstFrame.setSingleShot(true);
    m_firstFrame.callOnTimeout(this, &VideoPlayer::fail);
}

void VideoPlayer::load(const QString& file)
{
    m_player->setSource(QUrl::fromLocalFile(file));
    m_firstFrame.start(firstFramePatience);
    // A pause asked for before the file was there is kept in m_isPaused and takes effect here.
    m_isPaused ? pause() : resume();
}

double VideoPlayer::time() const
{
    // Until the seek has settled, the backend may still give the old position, so the target is
    // reported instead.
    if (m_seeking.isActive())
        return m_seekTarget / millisecondsPerSecond;
    return (hasEnded() ? m_player->duration() : m_player->position()) / millisecondsPerSecond;
}

void VideoPlayer::pause()
{
    m_isPaused = true;
    // A video at its end stays in that state, on which time() relies, but the pause is still
    // reported.
    if (!hasEnded())
        m_player->pause();
    emit paused();
}

void VideoPlayer::resume()
{
    m_isPaused = false;
    m_player->play();
    emit playbackStarted();
}

void VideoPlayer::seek(double time)
{
    m_seekTarget = qRound64(time * millisecondsPerSecond);
    m_seekAttemptsLeft = seekAttempts;
    m_seeking.start(seekCheckInterval);
    m_player->setPosition(m_seekTarget);
}

bool VideoPlayer::hasEnded() const
{
    return m_player->mediaStatus() == QMediaPlayer::EndOfMedia;
}

/// The backend drops a seek that comes while it is changing state, without a word.
void VideoPlayer::checkSeek()
{
    // For a target of 60000 ms, a position of 59600 has arrived and one of 59500 has not. If none
    // arrives, seek's own request is followed by nine repeats, and the tenth check gives up after
    // about 1.5 seconds.
    const bool hasArrived = std::abs(m_player->position() - m_seekTarget) < seekTolerance.count();
    if (hasArrived || hasEnded() || --m_seekAttemptsLeft == 0)
        m_seeking.stop();
    else
        m_player->setPosition(m_seekTarget);
}

void VideoPlayer::show(const QVideoFrame& frame)
{
    if (!frame.isValid())
        return;
    emit frameReady(pictureOf(frame));
    if (m_firstFrame.isActive()) {
        m_firstFrame.stop();
        emit bufferFull();
    }
}

void VideoPlayer::tellDuration(qint64 milliseconds)
{
    if (milliseconds > 0)
        emit durationKnown(milliseconds / millisecondsPerSecond);
}

void VideoPlayer::fail()
{
    // Otherwise an error before the first frame would be followed by a second failure when the
    // timer runs out.
    m_firstFrame.stop();
    emit failed();
}

} // namespace platform
