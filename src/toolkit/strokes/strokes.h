#pragma once

#include "toolkit/data/xml.h"

#include <QPainterPath>

namespace toolkit {

/// The centre lines of a kana in writing order, within the square from (0, 0) to (1, 1).
using Strokes = QList<QPainterPath>;

/// The strokes of a clip file. A damaged one has none.
Strokes strokesOf(const XmlElement& svg);

/// What the two clips of a stroke-order picture are called, before "-1" (hiragana) and "-2" (katakana).
/// Empty for a picture that has none.
QString strokeClipStem(const QString& picture);

} // namespace toolkit
