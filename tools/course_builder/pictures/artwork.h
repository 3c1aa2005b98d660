#pragma once

#include "composer.h"

#include <vector>

namespace pictures {

/// A picture of the package that has a source of its own under content/pictures/.
struct Artwork {
    std::filesystem::path source;
    std::filesystem::path output; ///< Within the package, such as "Asset/update.png".
};

/// Sorted by output.
std::vector<Artwork> listArtwork(const std::filesystem::path& contentDir);

/// The composed pictures of one lesson.
struct LessonPictures {
    std::string tile;               ///< 400 × 300
    std::vector<std::string> pages; ///< 800 × 600
};

/// Composes a file of content/scenes/.
LessonPictures composeLesson(const Composer& composer, const std::filesystem::path& sceneFile);

} // namespace pictures
