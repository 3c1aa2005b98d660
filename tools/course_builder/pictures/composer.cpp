/*
 * Turns an SVG that refers to other drawings into one document with their contents copied in.
 * composeText() parses the source and gives its root to an Expansion, which walks the tree, fills
 * in `{name}` parameters and puts a group in place of each `use` that names an art file, an emoji
 * or an icon. Art files get a nested Expansion with their own file, parameters and depth, while
 * emoji and icons are expanded by the one that met them. References that start with "#" stay in
 * the tree.
 */
#include "composer.h"

#include "picture_error.h"

#include <QFile>
#include <QMap>
#include <QRectF>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>

namespace pictures {
namespace {

namespace fs = std::filesystem;

/// What `{name}` stands for in a drawing's attributes.
using Parameters = QMap<QString, QString>;

constexpr int deepestNesting = 16;
constexpr auto emojiFolder = "fluent-emoji-flat";
constexpr auto iconFolder = "lucide";
constexpr std::string_view parameterPrefix = "data-";

fs::path setsFolder(const fs::path& contentDir, const fs::path& pictureSets)
{
    return pictureSets.empty() ? contentDir / "picture-sets" : pictureSets;
}

/// Names a drawing in a folder of the art, or, after "../", in another folder of the content, as the tips
/// draw the stroke files. Each part is named like a drawing, so that the name stays inside the content.
bool isArtName(const QString& name)
{
    const QString inContent = name.startsWith("../") ? name.mid(3) : name;
    return std::ranges::all_of(inContent.split('/'), isDrawingName);
}

std::string readText(const fs::path& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError(path, "cannot be read");
    return file.readAll().toStdString();
}

pugi::xml_document parse(const std::string& svg, const fs::path& file)
{
    pugi::xml_document document;
    if (const auto result = document.load_string(svg.c_str()); !result) {
        const auto line = 1 + std::count(svg.begin(), svg.begin() + result.offset, '\n');
        throw PictureError(file, "line " + std::to_string(line) + ": " + result.description());
    }
    // The name is compared as written, so a root with a prefix, such as `svg:svg`, is refused.
    if (!document.child("svg"))
        throw PictureError(file, "is not an SVG document");
    return document;
}

Parameters parametersOf(pugi::xml_node element)
{
    Parameters parameters;
    for (const auto attribute : element.attributes()) {
        // The pointer skips the prefix: `data-hue="red"` gives the parameter "hue" the value
        // "red".
        if (std::string_view(attribute.name()).starts_with(parameterPrefix))
            parameters[attribute.name() + parameterPrefix.size()] = attribute.value();
    }
    return parameters;
}

void fillIn(pugi::xml_attribute attribute, const Parameters& parameters, const fs::path& file)
{
    if (!std::strchr(attribute.value(), '{'))
        return;
    QString value = attribute.value();
    for (const auto& [name, text] : parameters.asKeyValueRange())
        value.replace('{' + name + '}', text);
    // Any brace left over counts as a missing parameter, so an attribute cannot hold a literal
    // "{".
    if (value.contains('{'))
        throw PictureError(file, "no value is given for the parameter in \"" + value.toStdString() + '"');
    attribute.set_value(qUtf8Printable(value));
}

QRectF viewBoxOf(pugi::xml_node svg, const fs::path& file)
{
    std::istringstream numbers(svg.attribute("viewBox").value());
    double x = 0, y = 0, width = 0, height = 0;
    // Only white space may separate the numbers: "0 0 24 24" is read, while "0,0,24,24" fails, as
    // does a missing attribute, which reads as empty text.
    if (!(numbers >> x >> y >> width >> height) || width <= 0 || height <= 0)
        throw PictureError(file, "needs a viewBox");
    return {x, y, width, height};
}

/// Fits the drawing into the middle of the box that `use` gives. Without a box it keeps its coordinates.
QString placement(pugi::xml_node use, const QRectF& viewBox)
{
    QPointF offset(use.attribute("x").as_double(), use.attribute("y").as_double());
    double scale = 1;
    if (use.attribute("width") || use.attribute("height")) {
        const double aspect = viewBox.width() / viewBox.height();
        // A missing side follows from the other: with a view box of 40 × 20, a width of 60 gives a
        // height of 30 and a scale of 1.5.
        const double width = use.attribute("width").as_double(use.attribute("height").as_double() * aspect);
        const double height = use.attribute("height").as_double(width / aspect);
        scale = std::min(width / viewBox.width(), height / viewBox.height());
        // Brings the two centres together: in a box of 60 × 60 that drawing, 60 × 30 after
        // scaling, moves down by 15.
        offset += QPointF(width, height) / 2 - viewBox.center() * scale;
    }
    // SVG applies the rightmost transform first, so that of the `use` acts on the drawing once it
    // is scaled and placed.
    return QString("%1 translate(%2 %3) scale(%4)")
        .arg(use.attribute("transform").value())
        .arg(offset.x())
        .arg(offset.y())
        .arg(scale)
        .trimmed();
}

/// Hands on what styles the drawing, such as `opacity`.
void copyStyle(pugi::xml_node use, pugi::xml_node group)
{
    // replace() and placement() have dealt with these. A copied `transform` would stand beside the
    // one that the group already has, and XML allows no repeated attribute.
    static const std::set<std::string_view> placing{"href", "x", "y", "width", "height", "transform"};
    for (const auto attribute : use.attributes()) {
        const std::string_view name = attribute.name();
        if (!placing.contains(name) && !name.starts_with(parameterPrefix))
            group.append_copy(attribute);
    }
}

} // namespace

/// Replaces the `use` elements of one source file.
class Composer::Expansion {
public:
    const Composer& composer;
    fs::path file;
    // The values in force for `file`, by name.
    Parameters parameters;
    int depth = 0;

    // Changes what lies below `parent` but not the attributes of `parent` itself, so the `data-`
    // values of a root are taken literally.
    void expand(pugi::xml_node parent) const
    {
        for (auto element = parent.first_child(); element; element = element.next_sibling()) {
            // Comes before the `use` is replaced, so that its href, its box and the values it
            // hands on may hold parameters too.
            for (const auto attribute : element.attributes())
                fillIn(attribute, parameters, file);
            if (std::string_view(element.name()) == "use" && element.attribute("href"))
                element = replace(element);
            else
                expand(element);
        }
    }

private:
    pugi::xml_node replace(pugi::xml_node use) const
    {
        const QString href = use.attribute("href").value();
        if (href.startsWith('#')) {
            use.attribute("href").set_name("xlink:href"); // The spelling that QtSvg follows.
            return use;
        }
        const auto drawing = href.startsWith("art:") ? art(href, use) : icon(href, use);
        const auto svg = drawing.child("svg");

        auto group = use.parent().insert_child_before("g", use);
        group.append_attribute("transform") = qUtf8Printable(placement(use, viewBoxOf(svg, file)));
        copyStyle(use, group);
        // The children alone move over; attributes on the drawing's own `svg` element have no
        // effect on the result.
        for (const auto child : svg.children())
            group.append_copy(child);
        // Goes last, because the group's position, transform and style are all read from it.
        use.parent().remove_child(use);
        return group;
    }

    pugi::xml_document art(const QString& href, pugi::xml_node use) const
    {
        const QString name = href.section(':', 1);
        const fs::path path = composer.m_contentDir / "art" / (name.toStdString() + ".svg");
        if (!isArtName(name) || !fs::is_regular_file(path))
            throw unknown(href);
        // Stops a drawing that leads back to itself. The source has depth 0, so a chain of 16 art
        // files passes and the 17th throws; drawings side by side do not add up.
        if (depth == deepestNesting)
            throw PictureError(file, '"' + href.toStdString() + "\" uses itself");

        auto drawing = parse(readText(path), path);
        // Called for its check alone: here an error names the drawing, whereas replace() would
        // blame the file that uses it.
        viewBoxOf(drawing.child("svg"), path);
        // Later values win: first the drawing's defaults, then the values of the file that uses
        // it, then those on the `use`. With `data-hue="red"` in the drawing and `data-hue="blue"`
        // on the `use`, `{hue}` becomes blue.
        Parameters inner = parametersOf(drawing.child("svg"));
        inner.insert(parameters);
        inner.insert(parametersOf(use));
        Expansion{composer, path, inner, depth + 1}.expand(drawing.child("svg"));
        return drawing;
    }

    pugi::xml_document icon(const QString& href, pugi::xml_node use) const
    {
        std::optional<QString> svg;
        if (href.startsWith("emoji:"))
            svg = composer.m_emoji.find(href.section(':', 1));
        else if (href.startsWith("icon:"))
            svg = composer.m_icons.find(href.section(':', 1));
        if (!svg)
            throw unknown(href);

        // These changes are made in the text before it is parsed, and match one exact spelling: a
        // stroke width other than "2" in the drawing stays as it is.
        svg->replace("currentColor", use.attribute("color").as_string("#22384A"));
        if (const auto width = use.attribute("stroke-width"))
            svg->replace(R"( stroke-width="2")", QString(R"( stroke-width="%1")").arg(width.value()));
        if (const auto fill = use.attribute("fill"))
            svg->replace(R"( fill="none")", QString(R"( fill="%1")").arg(fill.value()));
        // The set gives text and no path, so an error names the file that uses the drawing.
        auto drawing = parse(svg->toStdString(), file);
        expand(drawing.child("svg"));
        return drawing;
    }

    PictureError unknown(const QString& href) const
    {
        const std::string reason = "there is no drawing \"" + href.toStdString() + '"';
        return {file, href.startsWith("art:") ? reason : reason + "; " + addingDrawings};
    }
};

// The sets are built from the member, as the parameter has been moved from by then; m_contentDir
// must therefore be declared before them.
Composer::Composer(fs::path contentDir, const fs::path& pictureSets)
    : m_contentDir(std::move(contentDir))
    , m_emoji(setsFolder(m_contentDir, pictureSets) / emojiFolder)
    , m_icons(setsFolder(m_contentDir, pictureSets) / iconFolder)
{
}

QStringList Composer::drawingsUsed() const
{
    QStringList files;
    for (const auto& [set, folder] : {std::pair{&m_emoji, emojiFolder}, {&m_icons, iconFolder}}) {
        for (const QString& name : set->used())
            files << QString(folder) + '/' + name + ".svg";
    }
    return files;
}

std::string Composer::composeFile(const fs::path& file) const
{
    return composeText(readText(file), file);
}

std::string Composer::composeText(const std::string& svg, const fs::path& origin) const
{
    auto document = parse(svg, origin);
    auto root = document.child("svg");
    // The source's own `data-` attributes act as its parameters, so a value can be set once on the
    // root and used throughout.
    Expansion{*this, origin, parametersOf(root)}.expand(root);
    // replace() may have written `xlink:href`, and a prefix has to be declared.
    if (!root.attribute("xmlns:xlink"))
        root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";

    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

} // namespace pictures
