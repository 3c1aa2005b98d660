#pragma once

#include <QList>
#include <QPainterPath>

namespace course {

/// The centre lines of a kana in writing order, within a square of `strokeSquare`.
using Strokes = QList<QPainterPath>;

constexpr double strokeSquare = 100;

Strokes readStrokes(const QString& svgFile);

/// For each stroke, a free spot near its beginning where its number can stand.
QList<QPointF> numberSpots(const Strokes& strokes);

} // namespace course
