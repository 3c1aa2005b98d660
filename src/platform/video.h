#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>

#include <memory>

namespace platform {

/// One open video. Its reports come later, never from inside a call. Times are in seconds.
class VideoStream : public QObject {
    Q_OBJECT
public:
    virtual double time() const = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void seek(double time) = 0;

signals:
    /// It is missing, out of reach or cannot be decoded.
    void failed();
    void durationKnown(double duration);
    void bufferFull();
    /// At the start, and after every resume.
    void playbackStarted();
    void paused();
    void frameReady(const QImage& frame);
};

/// Video playback.
class Video {
public:
    virtual ~Video() = default;

    /// Opens a file or a web address and plays it.
    virtual std::unique_ptr<VideoStream> open(const QUrl& address) = 0;
};

} // namespace platform
