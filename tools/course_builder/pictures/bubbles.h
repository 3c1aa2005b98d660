#pragma once

#include "scene.h"

namespace pictures {

/// Draws what the cast say and think, each bubble above its owner and none over another.
QString drawBubbles(const std::vector<Figure>& cast);

} // namespace pictures
