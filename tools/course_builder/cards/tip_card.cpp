/*
 * Composes a card from an SVG drawing in the upper box and a caption, laid out as HTML, in the
 * lower one. The caption is painted last, because it leaves the painter moved.
 */
#include "cards/tip_card.h"

#include "cards/card.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextDocument>

namespace course {
namespace {

constexpr QSize cardSize(640, 560);
constexpr QRectF drawingBox(40, 8, 560, 420);
constexpr QRectF captionBox(16, 432, 608, 120);
constexpr int captionSize = 35;

QString captionHtml(const QString& caption)
{
    static const QRegularExpression sound(R"(\*([^*]*)\*)");
    const QString accented = QString(R"(<font color="%1">\1</font>)").arg(accentColour.name());
    // Escaping comes before the colour tags are put in, or it would spoil them; it leaves the
    // asterisks alone. "*ka* and" becomes an accented "ka" followed by " and".
    return QString(R"(<center><font color="%1">%2</font></center>)")
        .arg(inkColour.name(), caption.toHtmlEscaped().replace(sound, accented));
}

void drawCaption(QPainter& painter, const QString& caption)
{
    QTextDocument text;
    text.setDefaultFont(cardFont(captionSize));
    // The height asked for below depends on how the lines wrap at this width.
    text.setTextWidth(captionBox.width());
    text.setHtml(captionHtml(caption));
    // The box has its middle at 492, so a caption 80 high starts at 452.
    painter.translate(captionBox.left(), captionBox.center().y() - text.size().height() / 2);
    text.drawContents(&painter);
}

} // namespace

QByteArray tipCard(const QByteArray& svg, const QString& caption)
{
    QImage card = blankCard(cardSize);
    QPainter painter(&card);
    // Keeps parts of the drawing that reach beyond its box out of the caption.
    painter.setClipRect(drawingBox);
    QSvgRenderer(svg).render(&painter, drawingBox);
    painter.setClipping(false);
    drawCaption(painter, caption);
    painter.end();
    return encodeJpeg(card);
}

} // namespace course
