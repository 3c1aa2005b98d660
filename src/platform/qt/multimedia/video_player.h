#pragma once

#include "platform/video.h"

#include <QAudioDevice>
#include <QTimer>

class QMediaPlayer;
class QVideoFrame;

namespace platform {

/// Plays one video file through Qt Multimedia. Its calls can take tenths of a second, so it lives on a thread
/// of its own.
class VideoPlayer : public VideoStream {
public:
    /// The first call, made on that thread. `output` may be null.
    void setUp(const QAudioDevice& output);
    void load(const QString& file);

    double time() const override;
    void pause() override;
    void resume() override;
    void seek(double time) override;

private:
    bool hasEnded() const;
    void checkSeek();
    void show(const QVideoFrame& frame);
    void tellDuration(qint64 milliseconds);
    void fail();

    bool m_isPaused = false;
    QMediaPlayer* m_player = nullptr;
    QTimer m_firstFrame{this};
    QTimer m_seeking{this};
    qint64 m_seekTarget = 0;
    int m_seekAttemptsLeft = 0;
};

} // namespace platform
