/*
 * Plays one video stream at a time and turns its signals into the flags and frames that the page
 * shows. The start of playback starts a repeating tick, which feeds the progress bar. The bar
 * answers with events of its own, which end the video or seek in it. A stream's failure blocks the
 * controls until another video is opened.
 */
#include "media/video/video_group.h"

#include "toolkit/runtime.h"

namespace media {
namespace {

using platform::VideoStream;

constexpr toolkit::Duration tickInterval{500};
/// A stall this close to the end is the end.
constexpr double lastMomentSeconds = 0.5;

// A server gets the name percent-encoded, slashes included: "a/b.mp4" is asked for as "a%2Fb.mp4".
// Without a server, a name containing "://" is used as it stands and any other is located as a
// file.
QUrl addressOf(const QString& server, const QString& name)
{
    if (!server.isEmpty())
        return QUrl(server + QUrl::toPercentEncoding(name));
    return name.contains("://") ? QUrl(name) : QUrl::fromLocalFile(toolkit::device().files.locate(name));
}

} // namespace

VideoGroup::VideoGroup(QObject* host)
    : Panel(host, Hidden)
    , m_redUrl(toolkit::settings().videoServer)
{
    m_progressGroup.addEventListener(ProgressGroup::VIDEO_END_EVENT, this, &VideoGroup::end);
    m_progressGroup.addEventListener(ProgressGroup::SLIDE_CHANGE, this, &VideoGroup::seekToThumb);
}

void VideoGroup::PlayVideo(const QString& videoUrl)
{
    m_awake = toolkit::device().system.keepAwake();
    m_duration.reset();
    m_lastSecondUint = 0;
    m_isEnd = false;
    assign(m_erroTip, false);
    assign(m_busyLoading, true);
    // The assignment destroys an earlier stream, and its connections go with it.
    m_stream = toolkit::device().video.open(addressOf(m_redUrl, videoUrl));
    hear(m_stream.get());
}

void VideoGroup::controlVideoState(State state)
{
    if (!m_stream || m_erroTip)
        return;
    if (state == State::Pause)
        return m_stream->pause();
    // m_isEnd stays set here; it falls when the stream reports that playback has started.
    if (m_isEnd) {
        m_progressGroup.setProgress(0);
        m_stream->seek(0);
    }
    m_stream->resume();
}

void VideoGroup::cleanAll()
{
    // tick() uses the stream without checking for it, so the timer stops before the stream goes.
    m_tick.stop();
    m_stream.reset();
    m_awake.cancel();
    // The bar ignores progress during a drag, so the drag must end before the bar can return to 0.
    // The SLIDE_CHANGE that this may send has no effect, because seekToThumb() finds no stream.
    m_progressGroup.release();
    m_progressGroup.setProgress(0);
    setVisible(false);
    showFrame({});
    assign(m_videoStopState, false);
    assign(m_erroTip, false);
    dispatchEvent(VIDEO_CLOSE);
}

void VideoGroup::tap()
{
    if (!m_videoStopState)
        return;
    controlVideoState(State::Play);
    dispatchEvent(VIDEO_REPLAY);
}

void VideoGroup::hear(VideoStream* stream)
{
    connect(stream, &VideoStream::frameReady, this, &VideoGroup::showFrame);
    connect(stream, &VideoStream::durationKnown, this, [this](double duration) { m_duration = duration; });
    connect(stream, &VideoStream::bufferFull, this, [this] { assign(m_busyLoading, false); });
    connect(stream, &VideoStream::playbackStarted, this, [this] {
        m_isEnd = false;
        assign(m_videoStopState, false);
        m_tick.repeat(tickInterval, [this] { tick(); });
    });
    connect(stream, &VideoStream::paused, this, [this] {
        m_tick.stop();
        // A pause after a failure must not put the stop picture beside the error text.
        assign(m_videoStopState, !m_erroTip);
    });
    connect(stream, &VideoStream::failed, this, [this] {
        // Without a duration, tick() and seekToThumb() leave the bar and the stream alone.
        m_duration.reset();
        assign(m_busyLoading, false);
        assign(m_videoStopState, false);
        assign(m_erroTip, true);
    });
}

void VideoGroup::showFrame(const QImage& frame)
{
    m_frame = frame;
    emit frameChanged();
}

void VideoGroup::tick()
{
    if (!m_duration)
        return;
    const double time = m_stream->time();
    // The same time on two ticks running counts as a stall. At 59.6 of 60 seconds a stall sets the
    // bar to 1, which leads to end(); the plain share of 0.993 would leave the video waiting for
    // good.
    const bool isStalled = std::exchange(m_lastSecondUint, time) == time;
    assign(m_busyLoading, isStalled);
    m_progressGroup.setProgress(isStalled && time + lastMomentSeconds >= *m_duration ? 1
                                                                                     : time / *m_duration);
}

void VideoGroup::end()
{
    m_tick.stop();
    m_isEnd = true;
    m_stream->pause();
    // The tick that took a stall for the end has just turned this on.
    assign(m_busyLoading, false);
    dispatchEvent(VIDEO_END);
}

void VideoGroup::seekToThumb()
{
    if (!m_stream || m_erroTip || !m_duration)
        return;
    // A thumb released at 0.25 of a 60 second video seeks to second 15.
    m_stream->seek(m_progressGroup.value() * *m_duration);
    if (m_videoStopState) {
        m_stream->resume();
        dispatchEvent(VIDEO_REPLAY);
    }
}

} // namespace media
