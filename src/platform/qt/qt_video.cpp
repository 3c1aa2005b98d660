/*
 * Plays a video with a QMediaPlayer on the event thread, after getting the file and the backend
 * ready. A remote video is downloaded to a temporary file, then prepare loads the backend on a
 * thread, and load makes the Playback and starts it. Calls that come before that are remembered in
 * m_isPaused and m_seekTarget and applied later. From then on, one timer watches for the first
 * frame and another repeats a seek until it has worked or is given up.
 */
#include "platform/qt/qt_video.h"

#include "platform/clock.h"
#include "platform/qt/video_picture.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {
namespace {

constexpr Duration firstFramePatience{10'000};
constexpr Duration seekCheckInterval{150};
// Playback moves on between checks and a seek may land beside its target, so an exact match cannot
// be expected.
constexpr Duration seekTolerance{500};
constexpr int seekAttempts = 10;
constexpr double millisecondsPerSecond = 1000;

/// The part of a stream that needs Qt Multimedia's backend.
struct Playback {
    QVideoSink frames;
    std::optional<QAudioOutput> audio;
    QMediaPlayer player;
};

class QtVideoStream : public VideoStream {
public:
    QtVideoStream(const QUrl& address, Http& http)
    {
        m_seeking.callOnTimeout(this, &QtVideoStream::checkSeek);
        m_firstFrame.setSingleShot(true);
        m_firstFrame.callOnTimeout(this, &QtVideoStream::fail);

        if (address.isLocalFile())
            prepare(address.toLocalFile());
        else
            m_download = http.send({address.toString(QUrl::FullyEncoded)},
                                   [this](const HttpAnswer& answer) { keep(answer); });
    }

    double time() const override
    {
        // Without a playback this is the last target asked for, or 0 if there was none.
        if (m_seeking.isActive() || !m_playback)
            return m_seekTarget / millisecondsPerSecond;
        return (hasEnded() ? player().duration() : player().position()) / millisecondsPerSecond;
    }

    void pause() override
    {
        m_isPaused = true;
        if (m_playback && !hasEnded())
            player().pause();
        report(&VideoStream::paused);
    }

    void resume() override
    {
        m_isPaused = false;
        if (m_playback)
            player().play();
        report(&VideoStream::playbackStarted);
    }

    void seek(double time) override
    {
        // Rounded to whole milliseconds: 12.3456 seconds becomes 12346.
        m_seekTarget = qRound64(time * millisecondsPerSecond);
        // A new seek during an old one replaces its target and gets the full number of attempts.
        m_seekAttemptsLeft = seekAttempts;
        m_seeking.start(seekCheckInterval);
        if (m_playback)
            player().setPosition(m_seekTarget);
    }

private:
    QMediaPlayer& player() const { return m_playback->player; }
    bool hasEnded() const { return player().mediaStatus() == QMediaPlayer::EndOfMedia; }
    void report(void (VideoStream::*signal)())
    {
        // Queued, so listeners hear of a pause or resume after the call that caused it has
        // returned.
        QMetaObject::invokeMethod(this, signal, Qt::QueuedConnection);
    }

    /// GStreamer 1.22 frees an event twice when it seeks in an FLV that it streams, so the video comes whole
    /// first.
    void keep(const HttpAnswer& answer)
    {
        // A short write, as on a full disk, counts as failure, so a truncated video is not played.
        // The flush matters because the player reads the file by name.
        if (answer.succeeded() && m_copy.open() && m_copy.write(answer.body) == answer.body.size() &&
            m_copy.flush())
            prepare(m_copy.fileName());
        else
            fail();
    }

    /// The first use of the backend loads it, which takes too long for the event thread.
    void prepare(const QString& file)
    {
        // Making a throwaway sink is enough to load the backend, so makePlayback later finds it in
        // memory.
        m_preparation.reset(QThread::create([] { const QVideoSink firstUse; }));
        // With this as the context, load runs on the stream's own thread, where the player has to
        // be made, and is not called once the stream is gone.
        connect(m_preparation.get(), &QThread::finished, this, [this, file] { load(file); });
        m_preparation->start();
    }

    void makePlayback()
    {
        m_playback = std::make_unique<Playback>();
        auto& [frames, audio, player] = *m_playback;
        // Without an output device the optional stays empty and the video plays without sound.
        if (!QMediaDevices::defaultAudioOutput().isNull())
            player.setAudioOutput(&audio.emplace());
        player.setVideoSink(&frames);

        connect(&frames, &QVideoSink::videoFrameChanged, this, &QtVideoStream::show, Qt::QueuedConnection);
        connect(&player, &QMediaPlayer::errorOccurred, this, &QtVideoStream::fail, Qt::QueuedConnection);
        connect(&player, &QMediaPlayer::durationChanged, this, &QtVideoStream::tellDuration,
                Qt::QueuedConnection);
    }

    void load(const QString& file)
    {
        makePlayback();
        player().setSource(QUrl::fromLocalFile(file));
        // The ten seconds begin here, so time spent on the download and on loading the backend
        // does not count against them.
        m_firstFrame.start(firstFramePatience);
        // Repeats the last wish now that there is a player; the listeners get its signal again.
        m_isPaused ? pause() : resume();
    }

    /// The backend drops a seek that comes while it is changing state, without a word.
    void checkSeek()
    {
        // The timer keeps running without using up attempts, so a seek made during the download is
        // sent to the player at the first check after loading.
        if (!m_playback)
            return;
        const bool hasArrived = std::abs(player().position() - m_seekTarget) < seekTolerance.count();
        // The decrement comes last, so an attempt is used up only when the position is still off
        // and the video has not ended.
        if (hasArrived || hasEnded() || --m_seekAttemptsLeft == 0)
            m_seeking.stop();
        else
            player().setPosition(m_seekTarget);
    }

    void show(const QVideoFrame& frame)
    {
        if (!frame.isValid())
            return;
        emit frameReady(pictureOf(frame));
        // The timer runs only from load to the first valid frame, so it also serves as the mark
        // that bufferFull is still due. The picture goes out before that signal.
        if (m_firstFrame.isActive()) {
            m_firstFrame.stop();
            emit bufferFull();
        }
    }

    void tellDuration(qint64 milliseconds)
    {
        // A duration of zero means that it is not known yet.
        if (milliseconds > 0)
            emit durationKnown(milliseconds / millisecondsPerSecond);
    }

    void fail()
    {
        // Also reached when the download fails, where the timer has not started and stopping it
        // does nothing.
        m_firstFrame.stop();
        emit failed();
    }

    Pending m_download;
    // Declared before m_playback and so destroyed after it: the file is removed only once the
    // player reading it is gone.
    QTemporaryFile m_copy;
    bool m_isPaused = false;
    std::unique_ptr<QThread> m_preparation;
    std::unique_ptr<Playback> m_playback;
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
