#include "cards/strokes.h"

#include "engine/source_error.h"
#include "engine/xml.h"

#include <QLineF>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace course {
namespace {

constexpr double spotDistance = 9;
constexpr double enoughClearance = 8.5;
constexpr double costPerDegree = 0.01; // of turning away from straight behind the stroke
constexpr int degreesPerTry = 15;
constexpr int halfTurn = 180;
constexpr int samplesPerStroke = 60;

QList<QPointF> pointsIn(const QString& text)
{
    static const QRegularExpression point(R"((-?[\d.]+)[ ,]+(-?[\d.]+))");
    QList<QPointF> points;
    for (const auto& match : point.globalMatch(text))
        points << QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
    return points;
}

QPainterPath parseStroke(const QString& data, const QString& file)
{
    static const QRegularExpression segment("([A-Za-z])([^A-Za-z]*)");
    QPainterPath path;
    for (const auto& match : segment.globalMatch(data)) {
        const QString command = match.captured(1);
        const QList<QPointF> points = pointsIn(match.captured(2));
        if (command == "M" && points.size() == 1 && path.isEmpty())
            path.moveTo(points[0]);
        else if (command == "L" && points.size() == 1)
            path.lineTo(points[0]);
        else if (command == "C" && points.size() == 3)
            path.cubicTo(points[0], points[1], points[2]);
        else
            throw SourceError(file, "a stroke is one M followed by L and C, not " + match.captured());
    }
    return path;
}

QList<QPointF> inkOf(const Strokes& strokes)
{
    QList<QPointF> ink;
    for (const QPainterPath& stroke : strokes) {
        for (int sample = 0; sample <= samplesPerStroke; ++sample)
            ink << stroke.pointAtPercent(double(sample) / samplesPerStroke);
    }
    return ink;
}

double clearance(QPointF spot, const QList<QPointF>& obstacles)
{
    double nearest = enoughClearance;
    for (const QPointF obstacle : obstacles)
        nearest = std::min(nearest, QLineF(spot, obstacle).length());
    return nearest;
}

QPointF bestSpot(const QPainterPath& stroke, const QList<QPointF>& obstacles)
{
    const double behind = stroke.angleAtPercent(0) + halfTurn;
    QMap<double, QPointF> spotsByMerit;
    for (int turn = -halfTurn; turn < halfTurn; turn += degreesPerTry) {
        const QPointF spot = stroke.pointAtPercent(0) + QLineF::fromPolar(spotDistance, behind + turn).p2();
        spotsByMerit[clearance(spot, obstacles) - std::abs(turn) * costPerDegree] = spot;
    }
    return spotsByMerit.last();
}

} // namespace

Strokes readStrokes(const QString& svgFile)
{
    const pugi::xml_document document = readXml(svgFile);
    Strokes strokes;
    for (const pugi::xpath_node& path : document.select_nodes("//path"))
        strokes << parseStroke(path.node().attribute("d").value(), svgFile);
    if (strokes.isEmpty())
        throw SourceError(svgFile, "has no strokes");
    return strokes;
}

QList<QPointF> numberSpots(const Strokes& strokes)
{
    const QList<QPointF> ink = inkOf(strokes);
    QList<QPointF> spots;
    for (const QPainterPath& stroke : strokes)
        spots << bestSpot(stroke, ink + spots);
    return spots;
}

} // namespace course
