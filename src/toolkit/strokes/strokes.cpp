/*
 * Turns a clip's SVG into strokes on a unit square, and a picture's path into the stem of its
 * clips' names.
 */
#include "toolkit/strokes/strokes.h"

#include "toolkit/strokes/stroke_path.h"

#include <QRegularExpression>
#include <QTransform>

namespace toolkit {

Strokes strokesOf(const XmlElement& svg)
{
    const QList<QPointF> box = pointsIn(svg.attribute("viewBox"));
    if (box.size() != 2 || box[1].x() <= 0)
        return {};
    const qreal scale = 1 / box[1].x();
    // The shift applies first: in a box of "10 10 200 200", (110, 60) becomes (100, 50) and then
    // (0.5, 0.25).
    const QTransform toUnitSquare = QTransform::fromScale(scale, scale).translate(-box[0].x(), -box[0].y());

    Strokes strokes;
    for (const XmlElement& path : svg.children("path")) {
        const QPainterPath stroke = strokeOf(path.attribute("d"));
        // One unreadable path empties the whole clip rather than leaving a stroke out.
        if (stroke.isEmpty())
            return {};
        strokes << toUnitSquare.map(stroke);
    }
    return strokes;
}

QString strokeClipStem(const QString& picture)
{
    // "a/3-12.jpg" gives "Asset/jpWrite/swf/3-12".
    static const QRegularExpression rowAndPlace(R"(\/(\d+-\d+)\.jpg$)");
    const QRegularExpressionMatch match = rowAndPlace.match(picture);
    return match.hasMatch() ? "Asset/jpWrite/swf/" + match.captured(1) : QString();
}

} // namespace toolkit
