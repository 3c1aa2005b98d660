#pragma once

#include <QPainterPath>

// The course builder compiles this too, so that it accepts exactly the clips that the app can play.

namespace toolkit {

/// The pairs of numbers in an SVG attribute.
QList<QPointF> pointsIn(const QString& text);

/// The stroke that SVG path data describes. Empty unless that is one move followed by lines and curves.
QPainterPath strokeOf(const QString& data);

} // namespace toolkit
