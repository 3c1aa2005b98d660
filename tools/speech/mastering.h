#pragma once

#include "audio/samples.h"

namespace speech {

/// Trims the silence at both ends and brings the speech to the course's loudness, short of clipping.
course::Samples mastered(const course::Samples& take);

} // namespace speech
