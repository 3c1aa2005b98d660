#pragma once

#include "toolkit/panels/panel.h"

namespace media {

/// A progress bar, with or without a thumb to drag. Places on it are shares of its width.
class ProgressGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(bool isShowTrack READ isShowTrack CONSTANT)
    Q_PROPERTY(qreal progressRect READ progressRect NOTIFY changed)
    Q_PROPERTY(qreal track READ track NOTIFY changed)
public:
    enum Thumb { WithoutThumb, WithThumb };

    /// A bar with a thumb was set to its end.
    static inline const QString VIDEO_END_EVENT = "videoEndEvent";
    /// The thumb was released at `value()`.
    static inline const QString SLIDE_CHANGE = "slideChange";

    explicit ProgressGroup(QObject* host, Thumb thumb = WithoutThumb);

    /// Ignored while the thumb is dragged.
    void setProgress(qreal rate);

    bool isShowTrack() const { return m_isShowTrack; }
    /// Where the fill ends, and where the thumb is.
    qreal progressRect() const { return m_progressRect; }
    qreal track() const { return m_track; }
    qreal value() const { return m_value; }

    Q_INVOKABLE void grab(qreal pointer) { m_grabOffset = pointer - m_track; }
    Q_INVOKABLE void drag(qreal pointer);
    Q_INVOKABLE void release();

private:
    bool m_isShowTrack;
    qreal m_progressRect = 0;
    qreal m_track = 0;
    qreal m_value = 0;
    std::optional<qreal> m_grabOffset;
};

} // namespace media
