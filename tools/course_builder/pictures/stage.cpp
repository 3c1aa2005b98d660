/*
 * Writes a page or a tile as SVG text that mostly refers to drawings by `art:` and `emoji:` links
 * instead of containing them. Later elements cover earlier ones, so the order in which the pieces
 * are joined is the order from back to front. Names from the scene are escaped before they go into
 * an attribute.
 */
#include "stage.h"

#include "bubbles.h"
#include "thing.h"

namespace pictures {
namespace {

constexpr QRectF tileThingBox(234, 64, 132, 132);
constexpr auto tileCloseUp = "translate(122 -142) scale(0.96)";

QString art(const QString& folder, const QString& name)
{
    return name.isEmpty() ? QString()
                          : QString(R"(<use href="art:%1/%2"/>)").arg(folder, name.toHtmlEscaped());
}

// An empty value leaves the attribute out altogether. The leading space lets several of these be
// joined straight after another attribute.
QString parameter(const QString& name, const QString& value)
{
    return value.isEmpty() ? QString() : QString(R"( data-%1="%2")").arg(name, value.toHtmlEscaped());
}

/// An empty `stature` leaves the figure its own height.
QString drawFigure(const Figure& figure, const QString& stature = {})
{
    const QString facing = figure.facesLeft ? "-1" : "1";
    const QString parameters = parameter("stature", stature) + parameter("pose", figure.pose) +
                               parameter("mood", figure.mood) + parameter("wears", figure.wears) +
                               parameter("facing", facing) +
                               parameter("holds", figure.holds.isEmpty() ? "" : hrefOf(figure.holds));
    // Transforms apply from right to left: the figure leans about the point (0, 600) on the
    // stage's lower edge, is mirrored if it faces left, and only then moves to its x. Mirroring
    // after the lean makes a positive angle tip either figure the way it faces. The raw string
    // needs the delimiter `svg` because its text contains a bracket followed by a quote.
    return QString(
               R"svg(<g transform="translate(%1 0) scale(%2 1) rotate(%3 0 %4)"><use href="art:cast/%5"%6/></g>)svg")
        .arg(figure.x)
        .arg(facing)
        .arg(figure.leanDegrees)
        .arg(stageHeight)
        .arg(figure.who.toHtmlEscaped(), parameters);
}

QString drawProps(const std::vector<Prop>& props)
{
    QString svg;
    for (const auto& [thing, foot, size] : props) {
        const double width = widthOf(thing, size);
        // A prop of size 80 and width 80 with its foot at (100, 500) fills the box from (60, 420)
        // to (140, 500).
        svg += drawThing(thing, {foot.x() - width / 2, foot.y() - size, width, size});
    }
    return svg;
}

std::string document(double width, double height, const QString& body)
{
    // The body goes in last, so that a percent sign with a digit inside it is not taken for a
    // placeholder.
    return QString(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" viewBox="0 0 %1 %2">%3</svg>)")
        .arg(width)
        .arg(height)
        .arg(body)
        .toStdString();
}

} // namespace

std::string drawPage(const Scene& scene)
{
    QString svg = QString(R"(<use href="art:backdrops/%1"%2/>)")
                      .arg(scene.backdrop.toHtmlEscaped(), parameter("sky", scene.sky));
    svg += drawProps(scene.behind);
    for (const Figure& figure : scene.cast)
        svg += drawFigure(figure);
    // Bubbles come last so that neither furniture nor props can cover what is said.
    svg += art("furniture", scene.furniture) + drawProps(scene.props) + drawBubbles(scene.cast);
    return document(stageWidth, stageHeight, svg);
}

std::string drawTile(const Tile& tile)
{
    // A tile is half a page each way, 400 by 300, and `tileThingBox` is measured in those units.
    return document(stageWidth / 2, stageHeight / 2,
                    art("grounds", tile.ground) + drawThing(tile.thing, tileThingBox) +
                        drawFigure(tile.figure, tileCloseUp));
}

} // namespace pictures
