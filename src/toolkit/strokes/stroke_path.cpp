/*
 * Reads path data one command at a time, each a letter and the text up to the next letter, whose
 * numbers pointsIn() pairs up.
 */
#include "toolkit/strokes/stroke_path.h"

#include <QRegularExpression>

namespace toolkit {

QList<QPointF> pointsIn(const QString& text)
{
    // "10,20 30 40 50" gives (10, 20) and (30, 40); the odd number left over is dropped.
    static const QRegularExpression point(R"((-?[\d.]+)[ ,]+(-?[\d.]+))");
    QList<QPointF> points;
    for (const auto& match : point.globalMatch(text))
        points << QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
    return points;
}

QPainterPath strokeOf(const QString& data)
{
    static const QRegularExpression segment("([A-Za-z])([^A-Za-z]*)");
    QPainterPath stroke;
    for (const auto& match : segment.globalMatch(data)) {
        const QString command = match.captured(1);
        const QList<QPointF> points = pointsIn(match.captured(2));
        // A second move, a relative command such as l, a closing Z or a wrong number of points
        // voids the whole stroke.
        if (command == "M" && points.size() == 1 && stroke.elementCount() == 0)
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

} // namespace toolkit
