/*
 * Measures a thing and draws it into a box, as a `use` link or as lettering. The prefixes are
 * peeled off one at a time by recursion, so "!=" followed by text is crossed out lettering.
 * `widthOf` and `drawLettering` share the same estimate of a text's width, which is why a box made
 * by the first suits the second.
 */
#include "thing.h"

#include <algorithm>

namespace pictures {
namespace {

constexpr double letterHeight = 0.46;      // Of the box.
constexpr double baselineDrop = 0.37;      // From the middle of a line, in ems.
constexpr double narrowLetterWidth = 0.62; // In ems; kana and kanji take one.

double emsOf(const QString& text)
{
    // ASCII letters count as narrow and all others as a full em, so one "a" and one kana come to
    // 1.62 ems.
    const auto narrow = std::ranges::count_if(text, [](QChar letter) { return letter.unicode() < 0x80; });
    return static_cast<double>(narrow) * narrowLetterWidth + static_cast<double>(text.size() - narrow);
}

QString drawLettering(const QString& text, const QRectF& box)
{
    // Letters shrink when the text is too long for the box. In a box of 100 by 100, two kana get a
    // size of 46, but four get 25.
    const double size = std::min(box.height() * letterHeight, box.width() / emsOf(text));
    return QString(R"(<text x="%1" y="%2" font-size="%3" font-family="Noto Sans CJK JP" font-weight="bold" )"
                   R"(text-anchor="middle" fill="#22384A">%4</text>)")
        .arg(box.center().x())
        .arg(box.center().y() + size * baselineDrop)
        .arg(size)
        .arg(text.toHtmlEscaped());
}

} // namespace

QString hrefOf(const QString& thing)
{
    return (thing.contains('/') ? "art:" : "emoji:") + thing.toHtmlEscaped();
}

double widthOf(const QString& thing, double height)
{
    // The cross needs a box at least as wide as it is high: one crossed out kana at height 100
    // takes 100, not 46.
    if (thing.startsWith('!'))
        return std::max(height, widthOf(thing.mid(1), height));
    return thing.startsWith('=') ? emsOf(thing.mid(1)) * height * letterHeight : height;
}

QString drawThing(const QString& thing, const QRectF& box)
{
    if (thing.startsWith('!'))
        return drawThing(thing.mid(1), box) + drawThing("marks/cross", box);
    if (thing.startsWith('='))
        return drawLettering(thing.mid(1), box);
    return QString(R"(<use href="%1" x="%2" y="%3" width="%4" height="%5"/>)")
        .arg(hrefOf(thing))
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

} // namespace pictures
