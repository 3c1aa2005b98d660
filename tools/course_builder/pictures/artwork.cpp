/*
 * Lists the SVG files below content/pictures, and turns a scene file into composed SVG texts: the
 * tile first, then the pages in their order.
 */
#include "artwork.h"

#include "scene_file.h"
#include "stage.h"

#include <algorithm>

namespace pictures {

namespace fs = std::filesystem;

std::vector<Artwork> listArtwork(const fs::path& contentDir)
{
    const fs::path root = contentDir / "pictures";
    std::vector<Artwork> artwork;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Only the last extension goes: "Asset/update.png.svg" is listed as "Asset/update.png".
        if (entry.path().extension() == ".svg")
            artwork.push_back({entry.path(), entry.path().lexically_relative(root).replace_extension()});
    }
    // The order of a directory iterator is unspecified, so sorting keeps the list the same
    // everywhere.
    std::ranges::sort(artwork, {}, &Artwork::output);
    return artwork;
}

LessonPictures composeLesson(const Composer& composer, const fs::path& sceneFile)
{
    const LessonScenes scenes = readScenes(sceneFile);
    LessonPictures lesson{composer.composeText(drawTile(scenes.tile), sceneFile)};
    for (const Scene& page : scenes.pages)
        lesson.pages.push_back(composer.composeText(drawPage(page), sceneFile));
    return lesson;
}

} // namespace pictures
