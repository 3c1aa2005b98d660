/*
 * Reads and taps chips by caption, as a learner sees them. Both public functions look the chips up
 * through chipItems(), which first lets moving chips arrive.
 */
#include "support/chip_tapping.h"

#include "support/scene.h"

namespace support {
namespace {

/// Empty for a chip that has left only its slot.
QString captionOf(QQuickItem* chip)
{
    QString caption;
    for (const QQuickItem* item : scene::visibleItems(chip))
        caption += scene::textOf(item);
    return caption;
}

QList<QQuickItem*> chipItems(Learner& learner, const QString& group)
{
    constexpr auto glide = 200ms;
    learner.wait(glide);
    QList<QQuickItem*> chips = scene::itemsAt(&learner.find(group), "chip");
    // Compares y before x, so chips at (80, 0), (0, 50) and (0, 0) come out as (0, 0), (80, 0),
    // (0, 50).
    std::ranges::sort(chips, {}, [](const QQuickItem* chip) { return std::pair(chip->y(), chip->x()); });
    return chips;
}

} // namespace

QStringList chipsIn(Learner& learner, const QString& group)
{
    QStringList captions;
    for (QQuickItem* chip : chipItems(learner, group))
        captions.append(captionOf(chip));
    return captions;
}

void tapChips(Learner& learner, const QString& group, const QStringList& captions)
{
    for (const QString& caption : captions) {
        // A tap can move chips, so they are looked up anew for each caption; of equal captions the
        // first in reading order is taken.
        const QList<QQuickItem*> chips = chipItems(learner, group);
        const auto chip = std::ranges::find(chips, caption, captionOf);
        if (chip == chips.end())
            throw std::runtime_error("The learner finds no chip " + caption.toStdString());
        learner.tap(**chip);
    }
}

} // namespace support
