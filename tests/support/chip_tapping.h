#pragma once

#include "support/learner.h"

namespace support {

/// The captions of the chips in "arrayGroup" or "answerGroup", row by row as they stand on the screen.
QStringList chipsIn(Learner& learner, const QString& group);
/// Taps a chip of that group with each of these captions, in turn.
void tapChips(Learner& learner, const QString& group, const QStringList& captions);

} // namespace support
