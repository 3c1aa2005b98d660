#pragma once

#include <QRectF>
#include <QString>

namespace pictures {

// A thing is an emoji's name, a drawing of content/art/ ("props/pudding"), or lettering after "=".
// After "!" it is crossed out.

/// How `use` refers to an emoji or a drawing.
QString hrefOf(const QString& thing);

/// The room that the thing takes in a row of this height.
double widthOf(const QString& thing, double height);

QString drawThing(const QString& thing, const QRectF& box);

} // namespace pictures
