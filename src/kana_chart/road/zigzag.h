#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace kana_chart {

/// The side to which a part's steps swing first.
enum class Direction { Left, Right };

/// Where the things of one part lie. Places are upper left corners, measured from the part's first step.
struct Zigzag {
    Direction direction;
    int steps;
    QSizeF screen;

    qreal partHeight() const;
    /// The place of the first step inside the part.
    QPointF origin() const;
    QSizeF stepSize() const;
    /// How wide the road is drawn. Its curve is made to bend no tighter than half of this.
    qreal trailWidth() const;
    QPointF stepPlace(int step) const;
    /// The step's box in the part's own coordinates.
    QRectF stepBox(int step) const;

    QSizeF mascotSize() const;
    /// Nothing for a part that is too short to swing.
    std::optional<QPointF> mascotPlace() const;

    /// The road as SVG path data, in the part's own coordinates: from under its heading to the step `last`,
    /// or, past the last step, on to the next heading.
    QString trailTo(int last) const;
};

} // namespace kana_chart
