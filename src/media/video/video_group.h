#pragma once

#include "media/video/progress_group.h"
#include "platform/video.h"
#include "toolkit/panels/interfaces.h"
#include "toolkit/panels/timer.h"

namespace media {

/// Plays a lesson page's video, with its bar, and keeps the screen awake meanwhile. It starts hidden.
class VideoGroup : public toolkit::Panel, public toolkit::ICleanAll {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(QVariant frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(bool videoStopState READ videoStopState NOTIFY changed)
    Q_PROPERTY(bool busyLoading READ busyLoading NOTIFY changed)
    Q_PROPERTY(bool erroTip READ erroTip NOTIFY changed)
    Q_PROPERTY(toolkit::Panel* progressGroup READ progressGroup CONSTANT)
public:
    enum class State { Play, Pause };

    /// The learner resumed or restarted the video here.
    static inline const QString VIDEO_REPLAY = "videoReplay";
    static inline const QString VIDEO_END = "videoEnd";
    static inline const QString VIDEO_CLOSE = "videoClose";

    explicit VideoGroup(QObject* host);

    /// Plays the video of that name from the video server or, without one, as a file or web address.
    void PlayVideo(const QString& videoUrl);
    void controlVideoState(State state);
    /// Releases everything, hides and sends VIDEO_CLOSE.
    void cleanAll() override;

    Q_INVOKABLE void tap();

    QVariant frame() const { return m_frame; }
    /// Whether the stop picture, the busy indicator and the error text show.
    bool videoStopState() const { return m_videoStopState; }
    bool busyLoading() const { return m_busyLoading; }
    bool erroTip() const { return m_erroTip; }
    ProgressGroup* progressGroup() { return &m_progressGroup; }

signals:
    void frameChanged();

private:
    void hear(platform::VideoStream* stream);
    void showFrame(const QImage& frame);
    void tick();
    void end();
    void seekToThumb();

    QString m_redUrl;
    std::unique_ptr<platform::VideoStream> m_stream;
    platform::Pending m_awake;
    toolkit::Timer m_tick{this};
    ProgressGroup m_progressGroup{this, ProgressGroup::WithThumb};

    QImage m_frame;
    std::optional<double> m_duration;
    double m_lastSecondUint = 0;
    bool m_isEnd = false;
    bool m_videoStopState = false;
    bool m_busyLoading = false;
    bool m_erroTip = false;
};

} // namespace media
