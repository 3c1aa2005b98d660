/*
 * Draws a clip in two passes, first the whole kana in the faint colour, then the written part over
 * it. A change of the clip's picture or of a property here asks for a repaint.
 */
#include "toolkit/strokes/stroke_picture.h"

#include <QPainter>

namespace toolkit {
namespace {

constexpr qreal penShareOfSide = 0.06;

/// Draws the first `share` of a stroke.
void draw(QPainter& painter, const QPainterPath& stroke, qreal width, const QColor& color, qreal share = 1)
{
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (share < 1) {
        const qreal lengthInPenWidths = stroke.length() / width;
        // Dashes are measured in pen widths: a stroke 120 long under a pen of 6 gives 20, so a
        // quarter is a dash of 5 and a gap of 40, too long for a second dash.
        pen.setDashPattern({share * lengthInPenWidths, 2 * lengthInPenWidths});
    }
    painter.strokePath(stroke, pen);
}

} // namespace

StrokePicture::StrokePicture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &StrokePicture::changed, this, &QQuickItem::update);
}

void StrokePicture::setStrokeClip(StrokeClip* clip)
{
    if (m_clip)
        m_clip->disconnect(this);
    m_clip = clip;
    if (m_clip)
        connect(m_clip, &StrokeClip::pictureChanged, this, &QQuickItem::update);
    emit changed();
}

void StrokePicture::paint(QPainter* painter)
{
    if (!m_clip)
        return;
    const qreal side = std::min(width(), height());
    const qreal penWidth = penShareOfSide * side;
    const QTransform toItem(side, 0, 0, side, (width() - side) / 2, (height() - side) / 2);

    for (const QPainterPath& stroke : m_clip->strokes())
        draw(*painter, toItem.map(stroke), penWidth, m_faintColor);
    // At 1.5 the first stroke is drawn whole in ink and half of the second in the pen colour; a
    // third finds -0.5 left and ends the loop.
    qreal left = m_clip->written();
    for (const QPainterPath& stroke : m_clip->strokes()) {
        if (left <= 0)
            break;
        draw(*painter, toItem.map(stroke), penWidth, left < 1 ? m_penColor : m_inkColor, left);
        --left;
    }
}

} // namespace toolkit
