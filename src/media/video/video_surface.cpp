/*
 * Paints the latest frame as large as fits the item, centred.
 */
#include "media/video/video_surface.h"

#include <QPainter>

namespace media {

void VideoSurface::setFrame(const QVariant& frame)
{
    m_frame = frame.value<QImage>();
    update();
}

void VideoSurface::paint(QPainter* painter)
{
    // A frame of 1920 by 1080 in an item of 400 by 400 is drawn at 400 by 225.
    QRectF place({}, QSizeF(m_frame.size()).scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(place, m_frame);
}

} // namespace media
