/*
 * Paints both forms of a kana with the same code, in the units of the strokes, by scaling the
 * painter once and moving it from one square to the next. Within a square the guides come first,
 * then all strokes, then all numbers, so that no stroke covers a number.
 */
#include "cards/stroke_card.h"

#include "cards/card.h"

#include <QPainter>

namespace course {
namespace {

constexpr int squarePixels = 400;

// In the units of the strokes.
constexpr double padding = 10;
constexpr double frameInset = 3;
constexpr double cornerRadius = 6;
constexpr double guideWidth = 0.6;
constexpr double strokeWidth = 5.5;
// A badge and half a stroke's width together reach 4.6 + 2.75 = 7.35, which is less than the
// clearance that numberSpots() aims for.
constexpr double badgeRadius = 4.6;
constexpr int numberSize = 7;

constexpr QColor guideColour(0xCF, 0xDD, 0xE6);
constexpr std::array strokeColours{inkColour, accentColour, QColor(0x1E, 0x88, 0xD8),
                                   QColor(0x2A, 0x9D, 0x62)};

QColor colourOf(qsizetype stroke)
{
    // With four colours, the fifth stroke looks like the first again.
    return strokeColours[stroke % strokeColours.size()];
}

void drawGuides(QPainter& painter)
{
    // 10 - 3 = 7, so the frame runs from -7 to 107 and stays 3 units inside the padded square.
    constexpr double outset = padding - frameInset;
    const QRectF frame = QRectF(0, 0, strokeSquare, strokeSquare).adjusted(-outset, -outset, outset, outset);
    painter.setPen(QPen(guideColour, guideWidth));
    painter.drawRoundedRect(frame, cornerRadius, cornerRadius);
    painter.setPen(QPen(guideColour, guideWidth, Qt::DashLine));
    painter.drawLine(QLineF(frame.left(), frame.center().y(), frame.right(), frame.center().y()));
    painter.drawLine(QLineF(frame.center().x(), frame.top(), frame.center().x(), frame.bottom()));
}

void drawNumber(QPainter& painter, QPointF spot, qsizetype stroke)
{
    QPainterPath badge;
    badge.addEllipse(spot, badgeRadius, badgeRadius);
    painter.fillPath(badge, colourOf(stroke));

    QPainterPath digit;
    digit.addText(0, 0, cardFont(numberSize), QString::number(stroke + 1));
    // Centres the digit by its outline, because digits differ in width and the text's origin is on
    // the baseline.
    painter.fillPath(digit.translated(spot - digit.boundingRect().center()), Qt::white);
}

void drawSquare(QPainter& painter, const Strokes& strokes)
{
    drawGuides(painter);
    for (qsizetype index = 0; index < strokes.size(); ++index) {
        const QPen pen(colourOf(index), strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.strokePath(strokes[index], pen);
    }
    const QList<QPointF> spots = numberSpots(strokes);
    for (qsizetype index = 0; index < spots.size(); ++index)
        drawNumber(painter, spots[index], index);
}

} // namespace

QByteArray strokeCard(const Strokes& hiragana, const Strokes& katakana)
{
    constexpr double paddedSquare = strokeSquare + 2 * padding;

    QImage card = blankCard({2 * squarePixels, squarePixels});
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    // The padded square is 120 units wide, so a unit is 400 / 120, about 3.3 pixels. Scaling has
    // to come before the moves, which are given in units: 120 of them are the 400 pixels to the
    // second square.
    painter.scale(squarePixels / paddedSquare, squarePixels / paddedSquare);
    painter.translate(padding, padding);
    drawSquare(painter, hiragana);
    painter.translate(paddedSquare, 0);
    drawSquare(painter, katakana);
    painter.end();
    return encodeJpeg(card);
}

} // namespace course
