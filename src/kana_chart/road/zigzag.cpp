#include "kana_chart/road/zigzag.h"

#include <QRectF>

#include <array>

namespace kana_chart {
namespace {

// Shares of the screen's height.
constexpr qreal shortestPart = 0.339;
constexpr qreal stepPitch = 0.1;
constexpr qreal stepSide = 0.078;
constexpr qreal trailSide = 0.112;
constexpr qreal firstStepTop = 0.215;
constexpr qreal headingMiddle = 0.08;
constexpr qreal tallestMascot = 0.2;
constexpr qreal leftOne = -0.051;
constexpr qreal leftTwo = -0.065;
constexpr qreal rightOne = 0.061;
constexpr qreal rightTwo = 0.077;

// Shares of the screen's width.
constexpr qreal widestMascot = 0.31;
constexpr qreal mascotOnTheRight = 0.25;
constexpr qreal mascotOnTheLeft = -0.3;

constexpr std::array swing{0.0, leftOne, leftTwo, leftOne, 0.0, rightOne, rightTwo, rightOne};

QString toSvg(QPointF point)
{
    return QString("%1 %2 ").arg(point.x()).arg(point.y());
}

} // namespace

qreal Zigzag::partHeight() const
{
    return (shortestPart + stepPitch * (steps - 1)) * screen.height();
}

QPointF Zigzag::origin() const
{
    return {(screen.width() - stepSize().width()) / 2, firstStepTop * screen.height()};
}

QSizeF Zigzag::stepSize() const
{
    return QSizeF(stepSide, stepSide) * screen.height();
}

qreal Zigzag::trailWidth() const
{
    return trailSide * screen.height();
}

QPointF Zigzag::stepPlace(int step) const
{
    const std::size_t phase = direction == Direction::Left ? 0 : swing.size() / 2;
    const qreal x = step == steps - 1 ? 0 : swing[(step + phase) % swing.size()];
    return QPointF(x, step * stepPitch) * screen.height();
}

QRectF Zigzag::stepBox(int step) const
{
    return {origin() + stepPlace(step), stepSize()};
}

QSizeF Zigzag::mascotSize() const
{
    const qreal side = std::min(widestMascot * screen.width(), tallestMascot * screen.height());
    return {side, side};
}

std::optional<QPointF> Zigzag::mascotPlace() const
{
    // It sits in the first bend, across from the second step.
    constexpr qreal stretch = 1.1;
    if (steps < 3)
        return std::nullopt;
    const qreal beside = steps == 3 ? 1 : 1.5;
    return QPointF((direction == Direction::Left ? mascotOnTheRight : mascotOnTheLeft) * screen.width(),
                   stretch * beside * stepPitch * screen.height());
}

QString Zigzag::trailTo(int last) const
{
    const QPointF heading(screen.width() / 2, headingMiddle * screen.height());
    const QPointF next = heading + QPointF(0, partHeight());
    QList<QPointF> points{heading, heading};
    for (int step = 0; step < steps; ++step)
        points.append(stepBox(step).center());
    points.append({next, next});

    // A uniform cubic B-spline, which the doubled ends pull through the two headings. A curve through the
    // steps themselves bends so tightly at a part's last zig that the inside of this wide trail showed a
    // notch there; a B-spline on the steps bends gently, but lets a step stick out of the trail. So each
    // step's handle is set half as far again beyond where the spline would pass the step: then no bend is
    // tighter than half the trail's width, and no step is more than 0.016 of the screen's height off the
    // trail's middle.
    constexpr qreal pull = 0.5;
    const auto knot = [](const QList<QPointF>& at, qsizetype i) {
        return (at[i - 1] + 4 * at[i] + at[i + 1]) / 6;
    };
    QList<QPointF> handles = points;
    for (qsizetype i = 2; i < points.size() - 2; ++i)
        handles[i] += pull * (points[i] - knot(points, i));

    QString path = 'M' + toSvg(heading);
    const auto curveTo = [&](QPointF from, QPointF to, QPointF end) {
        path += 'C' + toSvg((2 * from + to) / 3) + toSvg((from + 2 * to) / 3) + toSvg(end);
    };
    for (qsizetype to = 2; to < handles.size() - 1 && to <= last + 2; ++to)
        curveTo(handles[to - 1], handles[to], knot(handles, to));
    if (last >= steps)
        curveTo(next, next, next);
    return path.trimmed();
}

} // namespace kana_chart
