#pragma once

#include <QQuickItem>

/// Questions about a tree of looks, answered as an eye or a finger would answer them.
namespace support::scene {

/// The visible items under `root`, `root` included, from the bottommost to the topmost.
QList<QQuickItem*> visibleItems(QQuickItem* root);
/// The visible items at a path of object names, as in "exitGroup/cancel"; levels may be skipped.
QList<QQuickItem*> itemsAt(QQuickItem* root, const QString& path);
bool takesTouches(const QQuickItem* item);
/// The item that a touch at `point` would reach first.
QQuickItem* touchedAt(QQuickItem* root, QPointF point);

QRectF rectOf(const QQuickItem* item);
/// Its middle is on the screen, it is not faded out, and no other control or cover lies over it.
bool isInSight(QQuickItem* item);
/// Scrolls the scrollers around `item` until it is in view.
void scrollIntoView(QQuickItem* item);

/// Empty for an item that shows no text. Rich text comes as it reads.
QString textOf(const QQuickItem* item);
/// The item's text does not fit its box.
bool isClipped(const QQuickItem* item);
/// The item's text is set smaller than its font, to fit its box. For lines of the font's own spacing.
bool isShrunk(const QQuickItem* item);
/// The characters of the item's text that its font lacks, and that another font would draw in its place.
QString lackingGlyphs(const QQuickItem* item);

/// The running animations of visible items that loop for ever, such as a spinner's turn.
QList<QObject*> endlessAnimations(QQuickItem* root);

/// Carries out the layout that is waiting for the next frame.
void layOut(QQuickItem* root);

} // namespace support::scene
