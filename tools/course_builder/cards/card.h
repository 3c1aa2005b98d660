#pragma once

#include <QFont>
#include <QImage>

/// What the pictures of the kana study have in common.
namespace course {

constexpr QColor inkColour(0x22, 0x38, 0x4A);
constexpr QColor accentColour(0xE8, 0x4A, 0x4A);

QImage blankCard(QSize size);
QFont cardFont(int pixelSize);
QByteArray encodeJpeg(const QImage& card);

} // namespace course
