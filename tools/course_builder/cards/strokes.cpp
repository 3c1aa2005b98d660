/*
 * Reads the strokes of a kana from an SVG file and finds a place for the number of each. The
 * strokes are turned into points, and 24 directions around the start of a stroke are then compared
 * by their merit. Numbers are placed in writing order, each keeping its distance from the ink and
 * from the numbers before it.
 */
#include "cards/strokes.h"

#include "engine/source_error.h"
#include "engine/xml.h"
#include "toolkit/strokes/stroke_path.h"

#include <QLineF>
#include <QMap>

#include <algorithm>

namespace course {
namespace {

// Greater than enoughClearance, so the start of the stroke itself does not count against a spot.
constexpr double spotDistance = 9;
constexpr double enoughClearance = 8.5;
constexpr double costPerDegree = 0.01; // of turning away from straight behind the stroke
constexpr int degreesPerTry = 15;
constexpr int halfTurn = 180;
constexpr int samplesPerStroke = 60;

QList<QPointF> inkOf(const Strokes& strokes)
{
    QList<QPointF> ink;
    for (const QPainterPath& stroke : strokes) {
        // Takes in both ends, which makes 61 points to a stroke.
        for (int sample = 0; sample <= samplesPerStroke; ++sample)
            ink << stroke.pointAtPercent(double(sample) / samplesPerStroke);
    }
    return ink;
}

double clearance(QPointF spot, const QList<QPointF>& obstacles)
{
    // Room beyond this earns nothing, so among roomy spots the smallest turn wins.
    double nearest = enoughClearance;
    for (const QPointF obstacle : obstacles)
        nearest = std::min(nearest, QLineF(spot, obstacle).length());
    return nearest;
}

QPointF bestSpot(const QPainterPath& stroke, const QList<QPointF>& obstacles)
{
    // The angle is the direction in which the stroke sets out; half a turn further points back
    // from its start.
    const double behind = stroke.angleAtPercent(0) + halfTurn;
    QMap<double, QPointF> spotsByMerit;
    for (int turn = -halfTurn; turn < halfTurn; turn += degreesPerTry) {
        const QPointF spot = stroke.pointAtPercent(0) + QLineF::fromPolar(spotDistance, behind + turn).p2();
        // A turn of 30 degrees with full clearance scores 8.5 - 0.3 = 8.2 and beats a spot
        // straight behind with a clearance of 8. The map sorts by merit, so its last entry is the
        // best.
        spotsByMerit[clearance(spot, obstacles) - std::abs(turn) * costPerDegree] = spot;
    }
    return spotsByMerit.last();
}

} // namespace

Strokes readStrokes(const QString& svgFile)
{
    const pugi::xml_document document = readXml(svgFile);
    Strokes strokes;
    for (const pugi::xpath_node& path : document.select_nodes("//path")) {
        const QString data = path.node().attribute("d").value();
        strokes << toolkit::strokeOf(data);
        if (strokes.last().isEmpty())
            throw SourceError(svgFile, "a stroke is one M followed by L and C, not " + data);
    }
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
