/*
 * Splits each video stream between two threads: an object on the caller's thread that takes calls
 * and re-emits signals, and a VideoPlayer on a shared player thread that does the work. Calls
 * cross over as posted lambdas, and signals come back through queued connections. A local file is
 * loaded directly; another address is first downloaded into a temporary file, whose name then goes
 * to the player.
 */
#include "platform/qt/multimedia/qt_video.h"

#include "platform/qt/multimedia/video_player.h"

#include <QMediaDevices>
#include <QTemporaryFile>

namespace platform {
namespace {

/// Fetches a video, and stands in on the event thread for its player.
class QtVideoStream : public VideoStream {
public:
    QtVideoStream(const QUrl& address, Http& http, QThread& playerThread)
    {
        for (const auto report : {&VideoStream::failed, &VideoStream::bufferFull,
                                  &VideoStream::playbackStarted, &VideoStream::paused})
            connect(m_player, report, this, report);
        connect(m_player, &VideoStream::durationKnown, this, &VideoStream::durationKnown);
        connect(m_player, &VideoStream::frameReady, this, &VideoStream::frameReady);
        m_player->moveToThread(&playerThread);
        // Calls posted to one object run in order, so setUp has made the media player before load
        // or a later call reaches it.
        tell(&VideoPlayer::setUp, QMediaDevices::defaultAudioOutput());

        if (address.isLocalFile())
            tell(&VideoPlayer::load, address.toLocalFile());
        else
            m_download = http.send({address.toString(QUrl::FullyEncoded)},
                                   [this](const HttpAnswer& answer) { keep(answer); });
    }
    ~QtVideoStream() override { m_player->deleteLater(); }

    double time() const override
    {
        double time = 0;
        // Waits its turn behind the calls already posted, so a time asked for after a seek
        // reflects that seek. The player's thread must be running, and a call from that thread
        // itself would deadlock.
        QMetaObject::invokeMethod(
            m_player, [&] { time = m_player->time(); }, Qt::BlockingQueuedConnection);
        return time;
    }
    void pause() override { tell(&VideoPlayer::pause); }
    void resume() override { tell(&VideoPlayer::resume); }
    void seek(double time) override { tell(&VideoPlayer::seek, time); }

private:
    template <class Call, class... Arguments>
    void tell(Call call, Arguments... arguments)
    {
        // The arguments are captured by value, since the lambda runs after tell has returned.
        QMetaObject::invokeMethod(m_player, [=, player = m_player] { (player->*call)(arguments...); });
    }

    /// GStreamer 1.22 frees an event twice when it seeks in an FLV that it streams, so the video comes whole
    /// first.
    void keep(const HttpAnswer& answer)
    {
        // The player opens the copy by its name, so the bytes must have left this object's write
        // buffer before load is posted.
        if (answer.succeeded() && m_copy.open() && m_copy.write(answer.body) == answer.body.size() &&
            m_copy.flush())
            tell(&VideoPlayer::load, m_copy.fileName());
        else
            emit failed();
    }

    VideoPlayer* m_player = new VideoPlayer;
    Pending m_download;
    QTemporaryFile m_copy;
};

} // namespace

QtVideo::~QtVideo()
{
    // A QThread must not be destroyed while it runs, so its loop is told to end and then waited
    // for.
    m_playerThread.quit();
    m_playerThread.wait();
}

std::unique_ptr<VideoStream> QtVideo::open(const QUrl& address)
{
    m_playerThread.start();
    return std::make_unique<QtVideoStream>(address, m_http, m_playerThread);
}

} // namespace platform
