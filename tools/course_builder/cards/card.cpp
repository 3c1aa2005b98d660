/*
 * Gives the cards a common canvas, font and JPEG quality.
 */
#include "cards/card.h"

#include <QBuffer>

namespace course {
namespace {

constexpr int jpegQuality = 92;

} // namespace

QImage blankCard(QSize size)
{
    QImage card(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    card.fill(Qt::white);
    return card;
}

QFont cardFont(int pixelSize)
{
    QFont font("Noto Sans CJK JP");
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    // Smooths in greys, since coloured fringes would suit only one kind of display.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QByteArray encodeJpeg(const QImage& card)
{
    QBuffer bytes;
    card.save(&bytes, "jpeg", jpegQuality);
    return bytes.data();
}

} // namespace course
