#include "stage.h"

namespace pictures {

std::string drawPage(const Scene& scene)
{
    return QString(R"(<svg width="800" height="600"><use href="art:backdrops/%1"/></svg>)")
        .arg(scene.backdrop)
        .toStdString();
}

std::string drawTile(const Tile& tile)
{
    return QString(R"(<svg width="400" height="300"><use href="art:grounds/%1"/></svg>)")
        .arg(tile.ground)
        .toStdString();
}

} // namespace pictures
