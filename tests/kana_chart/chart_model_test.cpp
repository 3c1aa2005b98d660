/*
 * Checks the chart's data and the geometry of its road without a screen. Charts are built from XML
 * and flattened into one list of steps, whose states and numbers are compared. The winding trail
 * is turned from path text back into points, so that its bends and its distance from the steps can
 * be measured.
 */
#include "kana_chart/road/zigzag.h"
#include "support/chart_progress.h"
#include "support/printers.h"

#include <QLineF>

namespace kana_chart {
namespace {

using enum StepState;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

/// Points along SVG path data made of one move and cubic curves, close enough together to measure bends.
QList<QPointF> pointsOnTrail(const QString& path)
{
    // With the letters turned into spaces only numbers remain: two for the start, then six for
    // each curve.
    QList<qreal> numbers;
    for (const QString& word :
         QString(path).replace('M', ' ').replace('C', ' ').split(' ', Qt::SkipEmptyParts))
        numbers.append(word.toDouble());
    QList<QPointF> points{{numbers[0], numbers[1]}};
    // Starts behind the first point and takes whole groups of six, so an incomplete group at the
    // end is dropped. Eight numbers give one curve and 51 points.
    for (qsizetype at = 2; at + 5 < numbers.size(); at += 6) {
        // Each curve begins where the last one ended, so its start has to be copied before new
        // points are appended.
        const QPointF a = points.last(), b(numbers[at], numbers[at + 1]), c(numbers[at + 2], numbers[at + 3]),
                      d(numbers[at + 4], numbers[at + 5]);
        for (int i = 1; i <= 50; ++i) {
            // Begins at 0.02, not 0, because the point at 0 is already in the list as the end of
            // the curve before.
            const qreal t = i / 50.0, u = 1 - t;
            points.append(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
        }
    }
    return points;
}

/// The smallest radius of the circle through three points in a row, over the whole curve.
qreal tightestBend(const QList<QPointF>& curve)
{
    // Stays at the largest number if the curve is straight or has fewer than three points, so such
    // a curve passes any lower limit.
    qreal tightest = std::numeric_limits<qreal>::max();
    for (qsizetype i = 1; i + 1 < curve.size(); ++i) {
        const QPointF a = curve[i - 1], b = curve[i], c = curve[i + 1];
        // The cross product of two sides is twice the triangle's area, and its sign only tells the
        // direction of the turn.
        const qreal twiceArea =
            std::abs((b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x()));
        // The radius is the product of the sides divided by four times the area. Sides 3, 4 and 5
        // give 60 / (2 * 12) = 2.5. Points almost in line are passed over, as they would divide by
        // nearly zero.
        if (twiceArea > 1e-9)
            tightest = std::min(tightest, QLineF(a, b).length() * QLineF(b, c).length() *
                                              QLineF(a, c).length() / (2 * twiceArea));
    }
    return tightest;
}

// Measures to the sampled points and not to the curve between them, so the result can be slightly
// too large but never too small for the sampled curve.
qreal distanceTo(const QList<QPointF>& curve, QPointF point)
{
    qreal nearest = std::numeric_limits<qreal>::max();
    for (const QPointF& on : curve)
        nearest = std::min(nearest, QLineF(on, point).length());
    return nearest;
}

// Keeps the order of the parts, so the numbers found by numbersIn() come out in the order of the
// road.
QList<Ref<ChartStep>> stepsOf(const Chart& chart)
{
    QList<Ref<ChartStep>> steps;
    for (const auto& part : chart)
        steps += part->ac;
    return steps;
}

QList<unsigned> numbersIn(StepState state, const Chart& chart)
{
    QList<unsigned> numbers;
    for (const auto& step : stepsOf(chart)) {
        if (step->btnState == state)
            numbers.append(step->btnNum);
    }
    return numbers;
}

TEST(ChartBuilder, OpensTheFirstStepAndOffersASkipToEachLaterPart)
{
    const Chart chinese = support::builtChart("XML/");
    EXPECT_THAT(numbersIn(Start, chinese), ElementsAre(0));
    EXPECT_THAT(numbersIn(Skip, chinese), ElementsAre(7, 14, 21, 30));
    // One start, four skips and these 30 make up all 35 steps.
    EXPECT_EQ(numbersIn(NoLearn, chinese).size(), 30);

    const Chart korean = support::builtChart("KoXML/");
    EXPECT_THAT(numbersIn(Start, korean), ElementsAre(0));
    EXPECT_THAT(numbersIn(Skip, korean), ElementsAre(6, 13, 19, 27));
    EXPECT_EQ(stepsOf(korean).size(), 32);
}

TEST(ChartBuilder, GivesEachTestTheRowsOfItsRunAndEachBasicsStepItsFile)
{
    QStringList tests;
    QStringList basics;
    for (const auto& step : stepsOf(support::builtChart("XML/"))) {
        if (step->type == StepType::Exam)
            tests += QString("%1: %2-%3").arg(step->btnNum).arg(step->startNum).arg(step->kanaNum);
        if (step->type == StepType::Culture)
            basics += QString("%1: %2").arg(step->btnNum).arg(step->num);
    }
    // Each test begins at the number where the one before it ended, so the rows 0-5 and 5-11 meet
    // without a gap.
    EXPECT_THAT(tests, ElementsAre("6: 0-5", "13: 5-11", "20: 11-16", "29: 16-23", "34: 23-27"));
    EXPECT_THAT(basics, ElementsAre("0: 0", "14: 1", "21: 2"));
}

TEST(ChartBuilder, CountsCulturePartsApartAndPassesOverWhatItDoesNotKnow)
{
    // The line break in the first text separates the two names. The second Asset has an unknown
    // type and gives no part, so four Assets make three parts.
    const auto file = toolkit::XmlDocument::parse(R"(<xml>
        <Asset type="0" text="Name&#10;One"><navigatorClass type="0" secondTitle="unread"/></Asset>
        <Asset type="7"><navigatorClass type="1"/></Asset>
        <Asset type="0"><navigatorClass type="9"/></Asset>
        <Asset type="1"><navigatorClass type="1"/></Asset></xml>)");
    const Chart chart = buildChart(file->root());

    ASSERT_EQ(chart.size(), 3);
    EXPECT_EQ(chart[0]->numClass + '/' + chart[0]->title, "Name/One");
    EXPECT_THAT((QList{chart[0]->num, chart[1]->num, chart[2]->num}), ElementsAre(0, 1, 1));
    // The step of unknown type keeps its place and takes number 1, so the step after it is number
    // 2.
    EXPECT_THAT(numbersIn(Start, chart), ElementsAre(0, 2));
    EXPECT_EQ(chart[0]->ac[0]->secondTitle, "");
    EXPECT_EQ(chart[1]->ac[0]->type, std::nullopt);
    EXPECT_EQ(chart[1]->ac[0]->bookNum, 2u);
    EXPECT_EQ(chart[2]->ac[0]->kanaNum, 0u);
}

TEST(Zigzag, SwingsOutAndBackAndEndsInTheMiddle)
{
    // On a 400 wide screen a full bend takes four steps to return to the middle. Two steps left
    // over make a short one: 0, 61, 0.
    const std::pair<Direction, std::vector<qreal>> cases[]{
        {Direction::Left, {0, -51, -65, -51, 0}},
        {Direction::Left, {0, -51, -65, -51, 0, 61, 0}},
        {Direction::Right, {0, 61, 77, 61, 0, -51, -65, -51, 0}},
    };
    for (const auto& [direction, expected] : cases) {
        const Zigzag zigzag{direction, int(expected.size()), {400, 1000}};
        std::vector<qreal> xs;
        for (int step = 0; step < zigzag.steps; ++step)
            xs.push_back(zigzag.stepPlace(step).x());
        EXPECT_THAT(xs, Pointwise(DoubleNear(0.001), expected));
    }
}

TEST(Zigzag, PutsTheMascotIntoTheFirstBend)
{
    const QSizeF screen(400, 1000);
    EXPECT_EQ((Zigzag{Direction::Left, 5, screen}.mascotPlace()), QPointF(100, 165));
    EXPECT_EQ((Zigzag{Direction::Right, 3, screen}.mascotPlace()), QPointF(-120, 110));
    // Two steps make no bend, so there is no place for the mascot.
    EXPECT_EQ((Zigzag{Direction::Left, 2, screen}.mascotPlace()), std::nullopt);
}

TEST(Zigzag, TheTrailBendsWiderThanItselfAndRunsUnderEveryStep)
{
    const QSizeF screen(414, 896);
    for (const Direction direction : {Direction::Left, Direction::Right}) {
        // The lengths from 2 to 14 cover full bends as well as short ones at the end.
        for (int steps = 2; steps <= 14; ++steps) {
            const Zigzag zigzag{direction, steps, screen};
            const qreal halfTrail = zigzag.trailWidth() / 2;
            const QList<QPointF> curve = pointsOnTrail(zigzag.trailTo(steps));
            ASSERT_GT(curve.size(), 2);
            // A bend tighter than half the trail's width would fold the trail's inner edge over
            // itself.
            EXPECT_GE(tightestBend(curve), halfTrail) << steps << " steps";
            for (int step = 0; step < steps; ++step) {
                const QRectF place(zigzag.origin() + zigzag.stepPlace(step), zigzag.stepSize());
                // Adding half the step's width reaches the far edge of a round step. With half a
                // trail of 40 and a step 60 wide, the centre may lie at most 10 from the curve.
                EXPECT_LE(distanceTo(curve, place.center()) + place.width() / 2, halfTrail)
                    << "step " << step << " of " << steps;
            }
            // The walked trail ends where the step it has reached lies.
            const QPointF third = QRectF(zigzag.origin() + zigzag.stepPlace(1), zigzag.stepSize()).center();
            // On this screen 0.02 of the height allows a gap of about 18 pixels.
            EXPECT_LE(QLineF(pointsOnTrail(zigzag.trailTo(1)).last(), third).length(),
                      0.02 * screen.height());
        }
    }
}

} // namespace
} // namespace kana_chart
