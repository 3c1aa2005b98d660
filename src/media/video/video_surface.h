#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace media {

/// Draws a video's frames in their own proportions, under any renderer.
class VideoSurface : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant frame READ frame WRITE setFrame)
public:
    using QQuickPaintedItem::QQuickPaintedItem;

    QVariant frame() const { return m_frame; }
    void setFrame(const QVariant& frame);
    void paint(QPainter* painter) override;

private:
    QImage m_frame;
};

} // namespace media
