/*
 * Lays out the speech and thought bubbles of a scene and draws them as SVG text. drawBubbles()
 * sorts the bubbles by their owners' positions, then shrinks the things in them until every bubble
 * stands over its owner or the smallest size is reached. arrange() relies on that sorting and sets
 * every box anew, so it can be repeated for each size.
 */
#include "bubbles.h"

#include "thing.h"

#include <algorithm>

namespace pictures {
namespace {

constexpr double lowerEdge = 204;
constexpr double fullThingSize = 92;
constexpr double smallestThingSize = 40;
constexpr double padding = 16;
constexpr double gap = 10; // Between things, between bubbles, and to the picture's edge.
constexpr double cornerRadius = 30;
constexpr double tailInset = 44;

struct Bubble {
    // Points into the cast given to drawBubbles(), which must outlive the bubbles.
    const Figure* owner = nullptr;
    QRectF box;
};

QSizeF sizeOf(const QStringList& things, double thingSize)
{
    // One gap less, since n things have n - 1 gaps between them: two things 92 wide make 22 + 2 ×
    // 102 = 226.
    double width = 2 * padding - gap;
    for (const QString& thing : things)
        width += widthOf(thing, thingSize) + gap;
    const double height = thingSize + 2 * padding;
    // Never narrower than high, so a single narrow thing gets a square box.
    return {std::max(width, height), height};
}

/// Centres each bubble on its owner, then pushes them apart, first to the right and then back.
void arrange(std::vector<Bubble>& bubbles, double thingSize)
{
    double left = gap;
    for (auto& [owner, box] : bubbles) {
        box.setSize(sizeOf(owner->bubble, thingSize));
        box.moveBottomLeft({std::max(left, owner->x - box.width() / 2), lowerEdge});
        left = box.right() + gap;
    }
    // On the way back a bubble that fits stays, and one that moves passes its new left edge on to
    // its neighbour. If the row is too wide for the stage, the first box ends up left of 0, which
    // isAboveOwner() turns down.
    double right = stageWidth - gap;
    for (auto bubble = bubbles.rbegin(); bubble != bubbles.rend(); ++bubble) {
        bubble->box.moveRight(std::min(right, bubble->box.right()));
        right = bubble->box.left() - gap;
    }
}

bool isAboveOwner(const Bubble& bubble)
{
    return bubble.box.left() >= 0 && bubble.box.left() < bubble.owner->x &&
           bubble.owner->x < bubble.box.right();
}

QString drawOutline(const Bubble& bubble, const QString& style)
{
    const QRectF& box = bubble.box;
    // Keeps the tail 44 from the ends: with a box from 100 to 224 and an owner at 110 it sits at
    // 144. In a box narrower than 88 the right-hand limit wins.
    const double tailX = std::min(std::max(bubble.owner->x, box.left() + tailInset), box.right() - tailInset);
    return QString(R"(<g %1><rect x="%2" y="%3" width="%4" height="%5" rx="%6"/>)"
                   R"(<use href="art:marks/%7-tail" x="%8" y="%9"/></g>)")
        .arg(style)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height())
        .arg(bubble.owner->isThought ? box.height() / 2.4 : cornerRadius)
        .arg(bubble.owner->isThought ? "thought" : "speech")
        .arg(tailX)
        .arg(box.bottom());
}

QString drawBubble(const Bubble& bubble, double thingSize)
{
    // The strokes of box and tail go first and both white fills over them, which covers the stroke
    // where the two shapes overlap.
    QString svg = drawOutline(bubble, R"(stroke="#B7CBDA" stroke-width="6" stroke-linejoin="round")") +
                  drawOutline(bubble, R"(fill="#FFFFFF")");
    const QStringList& things = bubble.owner->bubble;
    QRectF room = bubble.box.adjusted(padding, padding, -padding, -padding);
    for (const QString& thing : things) {
        // A lone thing gets the whole room, which sizeOf() may have made wider than the thing.
        if (things.size() > 1)
            room.setWidth(widthOf(thing, thingSize));
        svg += drawThing(thing, room);
        room.moveLeft(room.right() + gap);
    }
    return svg;
}

} // namespace

QString drawBubbles(const std::vector<Figure>& cast)
{
    std::vector<Bubble> bubbles;
    for (const Figure& figure : cast) {
        if (!figure.bubble.isEmpty())
            bubbles.push_back({&figure});
    }
    std::ranges::stable_sort(bubbles, {}, [](const Bubble& bubble) { return bubble.owner->x; });

    double thingSize = fullThingSize;
    arrange(bubbles, thingSize);
    // The size falls by 1 at a time, from 92 to 40 at the least.
    while (thingSize > smallestThingSize && !std::ranges::all_of(bubbles, isAboveOwner))
        arrange(bubbles, --thingSize);

    QString svg;
    for (const Bubble& bubble : bubbles)
        svg += drawBubble(bubble, thingSize);
    return svg;
}

} // namespace pictures
