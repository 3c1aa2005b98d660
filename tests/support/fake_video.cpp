/*
 * Plays a video without decoding one: its position is worked out from the clock. open() hands the
 * stream to the caller and keeps only a QPointer to it. After openingTime the stream either fails
 * or announces its length, a picture and a full buffer, and then runs by itself.
 */
#include "support/fake_video.h"

#include "support/paths.h"

namespace support {
namespace {

constexpr platform::Duration openingTime{100};

class FakeStream : public platform::VideoStream {
public:
    // The fails flag is read when the opening ends, so a test may still set it after open().
    FakeStream(const FakeVideo& video, platform::Clock& clock)
        : m_video(video)
        , m_clock(clock)
        , m_opening(clock.after(openingTime, [this] { m_video.fails ? emit failed() : begin(); }))
    {
    }

    double time() const override
    {
        const std::chrono::duration<double> played =
            m_clock.elapsed() - m_runningSince.value_or(m_clock.elapsed());
        // With m_time at 4 and 8 seconds run, a 10 second video stands at 10, or at 6 if stallsAt
        // is 6.
        return std::min({m_time + played.count(), m_video.duration, m_video.stallsAt});
    }
    void pause() override
    {
        m_time = time();
        m_runningSince.reset();
        QMetaObject::invokeMethod(this, &VideoStream::paused, Qt::QueuedConnection);
    }
    void resume() override
    {
        m_time = time();
        m_runningSince = m_clock.elapsed();
        QMetaObject::invokeMethod(this, &VideoStream::playbackStarted, Qt::QueuedConnection);
    }
    void seek(double time) override
    {
        m_time = time;
        // Counts afresh from the new place; otherwise the time run before the seek would be added
        // to it.
        if (m_runningSince)
            m_runningSince = m_clock.elapsed();
    }

private:
    void begin()
    {
        emit durationKnown(m_video.duration);
        emit frameReady(QImage(packageFolder() + "/Picture/1.jpg"));
        emit bufferFull();
        resume();
    }

    const FakeVideo& m_video;
    platform::Clock& m_clock;
    platform::Pending m_opening;
    double m_time = 0;
    std::optional<platform::Duration> m_runningSince;
};

} // namespace

std::unique_ptr<platform::VideoStream> FakeVideo::open(const QUrl& address)
{
    opened.append(address.toString());
    auto made = std::make_unique<FakeStream>(*this, m_clock);
    stream = made.get();
    return made;
}

} // namespace support
