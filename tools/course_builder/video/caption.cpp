/*
 * Draws a line's Japanese above its romaji, on a band at the foot of the picture. The layout runs
 * from the bottom up, because the height of the wrapped romaji decides where the Japanese must
 * end. Measuring and drawing share font and flags, so that a text fits the box made for it.
 */
#include "video/caption.h"

#include <QPainter>

namespace course {
namespace {

constexpr int japaneseSize = 32; // All in pixels.
constexpr int romajiSize = 22;
constexpr int margin = 12;
constexpr int captionFlags = Qt::AlignHCenter | Qt::TextWordWrap;
// An alpha of 215 out of 255 lets the picture show through slightly.
constexpr QColor bandColour(0x22, 0x38, 0x4A, 215);
constexpr QColor romajiColour(0xFF, 0xE2, 0x9A);

QFont fontOf(int size)
{
    QFont font("Noto Sans CJK JP");
    font.setPixelSize(size);
    font.setWeight(QFont::Bold);
    return font;
}

/// The box of a text that wraps at the picture's margins and ends at `bottom`.
QRect boxAbove(int bottom, const QImage& picture, const QString& text, int size)
{
    // Fixes the width for wrapping, 616 for a picture of 640; the height is then replaced by that
    // of the wrapped text.
    QRect box = picture.rect().adjusted(margin, 0, -margin, 0);
    box.setHeight(QFontMetrics(fontOf(size)).boundingRect(box, captionFlags, text).height());
    box.moveBottom(bottom);
    return box;
}

void write(QPainter& painter, const QRect& box, const QString& text, int size, const QColor& colour)
{
    painter.setFont(fontOf(size));
    painter.setPen(colour);
    painter.drawText(box, captionFlags, text);
}

} // namespace

QImage withCaption(QImage picture, const Caption& caption)
{
    const QRect romaji = boxAbove(picture.height() - margin, picture, caption.romaji, romajiSize);
    const QRect japanese = boxAbove(romaji.top(), picture, caption.japanese, japaneseSize);

    QPainter painter(&picture);
    // Starts 6 pixels above the Japanese, and is filled first so that it lies under the text.
    painter.fillRect(picture.rect().adjusted(0, japanese.top() - margin / 2, 0, 0), bandColour);
    write(painter, japanese, caption.japanese, japaneseSize, Qt::white);
    write(painter, romaji, caption.romaji, romajiSize, romajiColour);
    // Painting must end before the image is moved out to the caller.
    painter.end();
    return picture;
}

} // namespace course
