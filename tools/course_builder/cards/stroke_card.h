#pragma once

#include "cards/strokes.h"

namespace course {

/// A JPEG of a kana's two forms side by side on practice squares, each stroke with its colour and number.
QByteArray strokeCard(const Strokes& hiragana, const Strokes& katakana);

} // namespace course
