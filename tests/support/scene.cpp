/*
 * Answers questions about a QQuickItem tree by walking it recursively. Children sorted by z give
 * the order from bottom to top, which the search by path and the test of what lies above use
 * forwards, and the search for a touched item uses backwards. Questions about text read properties
 * by name, because Qt keeps the class behind Text private. Sizes and places are those of the last
 * layout, so layOut() has to come first if a change is still waiting for its frame.
 */
#include "support/scene.h"

#include <QFontMetricsF>
#include <QQuickWindow>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>

namespace support::scene {
namespace {

QList<QQuickItem*> childrenFromBottom(const QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    // Siblings of equal z keep their order of creation or insertion, so the sort has to be stable:
    // with z of 0, 1, 0 the order becomes first, third, second.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

bool isLabel(const QQuickItem* item)
{
    return item->inherits("QQuickText");
}

bool isAbove(QQuickItem* upper, QQuickItem* lower)
{
    // Both items are looked up in one list for the whole window, so they need not be siblings.
    const QList<QQuickItem*> order = visibleItems(lower->window()->contentItem());
    return order.indexOf(upper) > order.indexOf(lower);
}

} // namespace

QList<QQuickItem*> visibleItems(QQuickItem* root)
{
    // An invisible item hides all its children too, so the walk stops here.
    if (!root->isVisible())
        return {};
    QList<QQuickItem*> items{root};
    for (QQuickItem* child : childrenFromBottom(root))
        items += visibleItems(child);
    return items;
}

QList<QQuickItem*> itemsAt(QQuickItem* root, const QString& path)
{
    // For "exitGroup/cancel" the name is "exitGroup" and the rest is "cancel", which is then
    // sought in the whole subtree of each match. That subtree includes the match itself.
    const QString name = path.section('/', 0, 0);
    const QString rest = path.section('/', 1);
    QList<QQuickItem*> found;
    for (QQuickItem* item : visibleItems(root)) {
        if (item->objectName() == name)
            found += rest.isEmpty() ? QList{item} : itemsAt(item, rest);
    }
    return found;
}

QList<QObject*> endlessAnimations(QQuickItem* root)
{
    constexpr int forEver = -1;
    QList<QObject*> animations;
    for (const QQuickItem* item : visibleItems(root)) {
        // Only animations that are direct children of an item are found, not those nested in a
        // group.
        for (QObject* child : item->children()) {
            if (child->inherits("QQuickAbstractAnimation") && child->property("running").toBool() &&
                !child->property("paused").toBool() && child->property("loops").toInt() == forEver)
                animations.append(child);
        }
    }
    return animations;
}

bool takesTouches(const QQuickItem* item)
{
    // A label accepts presses only for the sake of links.
    return item->isEnabled() && item->acceptedMouseButtons() != Qt::NoButton && !isLabel(item);
}

QQuickItem* touchedAt(QQuickItem* root, QPointF point)
{
    // A clipping item cuts off touches on children beyond its edge. Without clipping, a child that
    // sticks out can still be touched, so being outside does not end the search yet.
    const bool isInside = root->contains(root->mapFromScene(point));
    if (!root->isVisible() || (root->clip() && !isInside))
        return nullptr;
    const QList<QQuickItem*> children = childrenFromBottom(root);
    // From the topmost child down, and the item itself only after all its children.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* touched = touchedAt(*child, point))
            return touched;
    }
    return isInside && takesTouches(root) ? root : nullptr;
}

QRectF rectOf(const QQuickItem* item)
{
    // Scale and position of all ancestors are included; for a rotated item this is the bounding
    // box.
    return item->mapRectToScene({0, 0, item->width(), item->height()});
}

bool isInSight(QQuickItem* item)
{
    const QPointF middle = rectOf(item).center();
    if (rectOf(item).isEmpty() || !QRectF({}, item->window()->size()).contains(middle))
        return false;
    // Opacity and clipping act on the whole subtree but show only on the item that sets them, so
    // each ancestor is asked.
    for (const QQuickItem* holder = item; holder; holder = holder->parentItem()) {
        if (holder->opacity() == 0 || (holder->clip() && !rectOf(holder).contains(middle)))
            return false;
    }
    QQuickItem* touched = touchedAt(item->window()->contentItem(), middle);
    // A touch at the middle may reach nothing, the item, or a control inside it. It may also reach
    // something underneath, as when a label lies on a button. Only a foreign item above it counts
    // as a cover.
    return !touched || touched == item || item->isAncestorOf(touched) || !isAbove(touched, item);
}

void scrollIntoView(QQuickItem* item)
{
    // From the innermost scroller outwards, since the outer ones have to follow where the inner
    // ones have moved the item.
    for (QQuickItem* holder = item->parentItem(); holder; holder = holder->parentItem()) {
        if (!holder->inherits("QQuickFlickable") || rectOf(holder).contains(rectOf(item)))
            continue;
        const qreal top = holder->property("originY").toReal();
        const qreal length =
            holder->property("contentHeight").toReal() + holder->property("bottomMargin").toReal();
        // The furthest contentY. With a top of 0, a length of 1000 and a height of 400 it is 600.
        // Content shorter than the holder gives top itself, which also keeps the bounds of the
        // clamp in order.
        const qreal bottom = top + std::max(0.0, length - holder->height());
        // In the holder's own measures, which a scaled scene shrinks on the screen.
        const qreal way =
            holder->mapFromItem(item, QRectF(0, 0, item->width(), item->height()).center()).y() -
            holder->height() / 2;
        // Brings the item's middle to the holder's middle as far as the content allows. In a
        // holder 400 high, a middle at 350 gives a way of 150; from a contentY of 500 that makes
        // 650, held to a bottom of 600.
        holder->setProperty("contentY", std::clamp(holder->property("contentY").toReal() + way, top, bottom));
    }
}

QString textOf(const QQuickItem* item)
{
    // Input fields are told by their input method flag. Other items may have a text property too,
    // but count as showing none.
    const bool showsText = isLabel(item) || item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    const QString text = showsText ? item->property("text").toString() : QString();
    if (!isLabel(item) || item->property("textFormat").toInt() != Qt::RichText)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

bool isClipped(const QQuickItem* item)
{
    // Allows for fractions of a pixel: in a box 100 wide, a content width of 101 still fits and
    // 102 does not.
    constexpr qreal tolerance = 1.5;
    return isLabel(item) && !textOf(item).isEmpty() &&
           (item->property("truncated").toBool() ||
            item->property("contentWidth").toReal() > item->width() + tolerance ||
            item->property("contentHeight").toReal() > item->height() + tolerance);
}

bool isShrunk(const QQuickItem* item)
{
    // A line is as high as its font, rounded up to the pixel, and a smaller font sets lower lines.
    const int lines = item->property("lineCount").toInt();
    // Without lines there is no height to compare, and the division below would be by zero.
    if (!isLabel(item) || lines == 0)
        return false;
    const qreal fullLine = std::ceil(QFontMetricsF(item->property("font").value<QFont>()).height());
    constexpr qreal rounding = 0.5;
    return item->property("contentHeight").toReal() / lines < fullLine - rounding;
}

QString lackingGlyphs(const QQuickItem* item)
{
    if (!isLabel(item))
        return {};
    // Rich text may name fonts of its own; plain text is one fragment.
    QTextDocument document;
    // Fragments that name no font of their own fall back on this one.
    document.setDefaultFont(item->property("font").value<QFont>());
    const auto format = item->property("textFormat").toInt();
    const QString text = item->property("text").toString();
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
        document.setHtml(text);
    else if (format == Qt::PlainText || format == Qt::AutoText)
        document.setPlainText(text);

    QString lacking;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // Of the font itself, not of those that stand in for it.
            const QFont font = fragment.fragment().charFormat().font().resolve(document.defaultFont());
            const QRawFont face = QRawFont::fromFont(font);
            // Taken as whole code points, so that a character beyond 16 bits is not checked as two
            // surrogates.
            for (const char32_t character : fragment.fragment().text().toUcs4()) {
                const QString shown = QString::fromUcs4(&character, 1);
                if (!QChar::isSpace(character) && QChar::isPrint(character) &&
                    !face.supportsCharacter(character) && !lacking.contains(shown))
                    lacking += shown;
            }
        }
    }
    return lacking;
}

void layOut(QQuickItem* root)
{
    // Before and after the children, since sizes flow both ways.
    root->ensurePolished();
    // Polishing one child may delete another, so the list is a copy of guarded pointers, each
    // checked before use.
    QList<QPointer<QQuickItem>> children;
    for (QQuickItem* child : root->childItems())
        children.append(child);
    for (const auto& child : std::as_const(children)) {
        if (child && child->isVisible())
            layOut(child);
    }
    root->ensurePolished();
}

} // namespace support::scene
