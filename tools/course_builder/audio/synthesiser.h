#pragma once

#include "audio/score.h"

namespace course {

/// Plays a score. In one that loops, the last notes ring on into the beginning.
Samples perform(const Score& score);

} // namespace course
