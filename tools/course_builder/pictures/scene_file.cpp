/*
 * Turns a lesson's YAML into the structs of a scene, working down from the file to tile and pages,
 * then to figures and props. Each map has its keys checked before its values are read, and
 * optional values get their defaults here. Whatever goes wrong on the way is thrown as a YAML
 * exception with its mark, which `readScenes` turns into a PictureError that names the place.
 */
#include "scene_file.h"

#include "picture_error.h"

#include "yaml/strict_yaml.h"

#include <set>

namespace pictures {
namespace {

constexpr std::size_t mostThingsInBubble = 4;

/// A misspelt key would otherwise drop something from the picture unnoticed.
void checkKeys(const YAML::Node& map, const std::set<std::string>& required,
               const std::set<std::string>& optional)
{
    for (const auto& entry : map) {
        const auto key = entry.first.as<std::string>();
        if (!required.contains(key) && !optional.contains(key))
            throw YAML::Exception(entry.first.Mark(), "unknown key \"" + key + '"');
    }
    for (const auto& key : required) {
        if (!map[key])
            throw YAML::Exception(map.Mark(), '"' + key + "\" is missing");
    }
}

QString text(const YAML::Node& node, const QString& fallback = {})
{
    return node ? QString::fromStdString(node.as<std::string>()) : fallback;
}

// A key that is absent iterates as an empty list, so optional lists need no test of their own. The
// items' type follows from what `read` returns.
template <typename Read>
auto listOf(const YAML::Node& list, Read read)
{
    std::vector<decltype(read(list))> items;
    for (const auto& item : list)
        items.push_back(read(item));
    return items;
}

QStringList readBubble(const YAML::Node& list)
{
    // An absent bubble is fine and gives an empty list, but a key without a value is not a
    // sequence and is refused.
    if (list && (!list.IsSequence() || list.size() > mostThingsInBubble))
        throw YAML::Exception(list.Mark(), "a bubble is a list of up to four things");
    QStringList things;
    for (const auto& thing : list)
        things << text(thing);
    return things;
}

Figure readLooks(const YAML::Node& node)
{
    // Someone who holds a thing gets the pose "hold" unless the file names another. `readTile`
    // does not allow "holds", so there the default is "stand".
    return {.who = text(node["who"]),
            .pose = text(node["pose"], node["holds"] ? "hold" : "stand"),
            .mood = text(node["mood"], "smile"),
            .holds = text(node["holds"]),
            .wears = text(node["wears"])};
}

Figure readFigure(const YAML::Node& node)
{
    checkKeys(node, {"who", "at"}, {"pose", "mood", "faces", "leans", "holds", "wears", "says", "thinks"});
    Figure figure = readLooks(node);
    figure.x = node["at"].as<double>();
    // By default a figure looks towards the middle of the stage, which is 800 wide: at 500 it
    // faces left, at 300 right, and at exactly 400 right as well.
    const QString side = text(node["faces"], figure.x > stageWidth / 2 ? "left" : "right");
    if (side != "left" && side != "right")
        throw YAML::Exception(node.Mark(), "a figure faces left or right");
    figure.facesLeft = side == "left";
    figure.leanDegrees = node["leans"] ? node["leans"].as<double>() : 0;
    // This has to be known before the next line, which picks the key to read by it. With neither
    // key the bubble stays empty and counts as speech.
    figure.isThought = node["thinks"].IsDefined();
    figure.bubble = readBubble(node[figure.isThought ? "thinks" : "says"]);
    return figure;
}

Prop readProp(const YAML::Node& node)
{
    // The length is checked first because the four values are then taken by position.
    if (!node.IsSequence() || node.size() != 4)
        throw YAML::Exception(node.Mark(), "a prop is [thing, x, y, size]");
    return {text(node[0]), {node[1].as<double>(), node[2].as<double>()}, node[3].as<double>()};
}

Scene readScene(const YAML::Node& node)
{
    checkKeys(node, {"backdrop"}, {"sky", "behind", "cast", "furniture", "props"});
    return {.backdrop = text(node["backdrop"]),
            .sky = text(node["sky"]),
            .behind = listOf(node["behind"], readProp),
            .cast = listOf(node["cast"], readFigure),
            .furniture = text(node["furniture"]),
            .props = listOf(node["props"], readProp)};
}

Tile readTile(const YAML::Node& node)
{
    checkKeys(node, {"ground", "who", "thing"}, {"pose", "mood", "wears"});
    return {text(node["ground"]), readLooks(node), text(node["thing"])};
}

} // namespace

LessonScenes readScenes(const std::filesystem::path& file)
{
    // The readers know only the mark within the document; the file's name is added here, once for
    // all of them.
    try {
        const YAML::Node root = strict_yaml::loadFile(file);
        checkKeys(root, {"tile", "pages"}, {});
        return {readTile(root["tile"]), listOf(root["pages"], readScene)};
    } catch (const YAML::Exception& error) {
        throw PictureError(strict_yaml::place(file.string(), error.mark), error.msg);
    }
}

} // namespace pictures
