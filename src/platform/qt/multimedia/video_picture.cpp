/*
 * Converts a planar YUV 4:2:0 frame to an RGB picture on the processor, pixel by pixel. A frame in
 * another format, or one that cannot be mapped into memory, goes through QVideoFrame's own
 * conversion.
 */
#include "platform/qt/multimedia/video_picture.h"

#include <QVideoFrame>

namespace platform {
namespace {

/// By ITU-R BT.601, in 256ths.
QRgb colorOf(int luma, int blueChroma, int redChroma)
{
    // The 128 rounds to nearest when level shifts by 8. With neutral chroma of 128, luma 16 gives
    // 128 >> 8 = 0, black, and luma 235 gives 65390 >> 8 = 255, white.
    const int y = 298 * (luma - 16) + 128;
    const int u = blueChroma - 128;
    const int v = redChroma - 128;
    const auto level = [](int scaled) { return std::clamp(scaled >> 8, 0, 255); };
    return qRgb(level(y + 409 * v), level(y - 100 * u - 208 * v), level(y + 516 * u));
}

} // namespace

QImage pictureOf(QVideoFrame frame)
{
    if (frame.pixelFormat() != QVideoFrameFormat::Format_YUV420P || !frame.map(QVideoFrame::ReadOnly))
        return frame.toImage();

    const auto lineOf = [&](int plane, int row) {
        // Lines may be padded, so the step is bytesPerLine and not the width.
        return frame.bits(plane) + row * frame.bytesPerLine(plane);
    };
    const auto [width, height] = std::pair(frame.width(), frame.height());
    QImage picture(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        const uchar* luma = lineOf(0, row);
        // One chroma sample serves two by two pixels: the pixel at column 5, row 3 takes column 2,
        // row 1 of both chroma planes.
        const uchar* blue = lineOf(1, row / 2);
        const uchar* red = lineOf(2, row / 2);
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int column = 0; column < width; ++column)
            pixels[column] = colorOf(luma[column], blue[column / 2], red[column / 2]);
    }
    frame.unmap();
    return picture;
}

} // namespace platform
