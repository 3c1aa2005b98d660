#pragma once

#include "scene.h"

#include <string>

namespace pictures {

// Both lay a scene out as a source SVG, which has yet to be composed.

std::string drawPage(const Scene& scene);
std::string drawTile(const Tile& tile);

} // namespace pictures
