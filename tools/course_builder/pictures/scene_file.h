#pragma once

#include "scene.h"

#include <filesystem>

namespace pictures {

/// Reads a file of content/scenes/, whose format content/README.md describes.
LessonScenes readScenes(const std::filesystem::path& file);

} // namespace pictures
