/*
 * Gathers the pad's pieces in an image and copies that image to the screen whenever the item is
 * painted.
 */
#include "exams/questions/writing/ink_layer.h"

#include <QPainter>
#include <QQuickWindow>

namespace exams {

void InkLayer::setPad(HandWriteUi* pad)
{
    // Without this, ink from the former pad would still arrive here.
    if (m_pad)
        m_pad->disconnect(this);
    m_pad = pad;
    if (!pad)
        return;
    connect(pad, &HandWriteUi::inked, this, &InkLayer::add);
    connect(pad, &HandWriteUi::cleared, this, &InkLayer::erase);
}

void InkLayer::paint(QPainter* painter)
{
    painter->drawImage(0, 0, m_ink);
}

void InkLayer::add(QLineF piece)
{
    // The image is made with the first piece, when the item has its window and size. At a pixel
    // ratio of 2, an item of 300 by 200 gets 600 by 400 pixels, yet pieces keep the item's
    // coordinates.
    if (m_ink.isNull()) {
        const qreal pixelRatio = window()->effectiveDevicePixelRatio();
        m_ink = QImage((size() * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_ink.setDevicePixelRatio(pixelRatio);
        m_ink.fill(Qt::transparent);
    }

    const qreal width = m_pad->pensize;
    QPainter painter(&m_ink);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(HandWriteUi::pencolor), width, Qt::SolidLine, Qt::RoundCap));
    piece.isNull() ? painter.drawPoint(piece.p1()) : painter.drawLine(piece);

    // A stroke to the left or upwards gives a negative width or height, hence normalized(). The
    // margin covers the pen's thickness and round ends.
    const QRectF touched = QRectF(piece.p1(), piece.p2()).normalized();
    update(touched.adjusted(-width, -width, width, width).toAlignedRect());
}

void InkLayer::erase()
{
    // A null image makes the next piece create a new one at the size of that moment.
    m_ink = {};
    update();
}

} // namespace exams
