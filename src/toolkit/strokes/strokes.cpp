#include "toolkit/strokes/strokes.h"

#include <QRegularExpression>
#include <QTransform>

namespace toolkit {
namespace {

QList<QPointF> pointsIn(const QString& text)
{
    static const QRegularExpression point(R"((-?[\d.]+)[ ,]+(-?[\d.]+))");
    QList<QPointF> points;
    for (const auto& match : point.globalMatch(text))
        points << QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
    return points;
}

/// Empty unless `data` is a move followed by lines and curves.
QPainterPath strokeOf(const QString& data)
{
    static const QRegularExpression segment("([A-Za-z])([^A-Za-z]*)");
    QPainterPath stroke;
    for (const auto& match : segment.globalMatch(data)) {
        const QString command = match.captured(1);
        const QList<QPointF> points = pointsIn(match.captured(2));
        if (command == "M" && points.size() == 1)
            stroke.moveTo(points[0]);
        else if (command == "L" && points.size() == 1)
            stroke.lineTo(points[0]);
        else if (command == "C" && points.size() == 3)
            stroke.cubicTo(points[0], points[1], points[2]);
        else
            return {};
    }
    return stroke;
}

} // namespace

Strokes strokesOf(const XmlElement& svg)
{
    const QList<QPointF> box = pointsIn(svg.attribute("viewBox"));
    if (box.size() != 2 || box[1].x() <= 0)
        return {};
    const qreal scale = 1 / box[1].x();
    const QTransform toUnitSquare = QTransform::fromScale(scale, scale).translate(-box[0].x(), -box[0].y());

    Strokes strokes;
    for (const XmlElement& path : svg.children("path")) {
        const QPainterPath stroke = strokeOf(path.attribute("d"));
        if (stroke.isEmpty())
            return {};
        strokes << toUnitSquare.map(stroke);
    }
    return strokes;
}

QString strokeClipStem(const QString& picture)
{
    static const QRegularExpression rowAndPlace(R"(\/(\d+-\d+)\.jpg$)");
    const QRegularExpressionMatch match = rowAndPlace.match(picture);
    return match.hasMatch() ? "Asset/jpWrite/swf/" + match.captured(1) : QString();
}

} // namespace toolkit
