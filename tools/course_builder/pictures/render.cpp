/*
 * Draws SVG text into an image and packs that image as a PNG or a JPEG, whichever the output's
 * extension asks for. `encode` settles the format before it draws, then readies the pixels for it,
 * since the two formats treat transparency differently.
 */
#include "render.h"

#include "picture_error.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <span>

namespace pictures {
namespace {

constexpr int jpegQuality = 92;

// JPEG has no transparency, so the picture is laid over white first. The painter is a temporary
// and has finished by the time `flat` is returned.
QImage onWhite(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

} // namespace

QImage render(const std::string& svg, const std::filesystem::path& origin)
{
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        throw PictureError(origin, "is not an SVG that can be drawn");

    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

/// Qt scales a PNG without regard to its transparency, so black beneath clear pixels would show as a fringe.
QImage withWhiteBeneath(const QImage& picture)
{
    // In the premultiplied format a clear pixel can hold no colour, so white with zero alpha needs
    // plain ARGB32.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // At four bytes a pixel the rows have no padding, so the whole buffer can be treated as one
    // run.
    const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb));
    std::ranges::replace(pixels, qRgba(0, 0, 0, 0), qRgba(255, 255, 255, 0));
    return image;
}

QByteArray encode(const std::string& svg, const std::filesystem::path& output)
{
    const bool isJpeg = output.extension() == ".jpg";
    if (!isJpeg && output.extension() != ".png")
        throw PictureError(output, "a picture's name ends in .png or .jpg");

    QBuffer bytes;
    QImageWriter writer(&bytes, isJpeg ? "jpeg" : "png");
    if (isJpeg) {
        writer.setQuality(jpegQuality);
        writer.setOptimizedWrite(true);
    }
    const QImage image = render(svg, output);
    if (!writer.write(isJpeg ? onWhite(image) : withWhiteBeneath(image)))
        throw PictureError(output, writer.errorString().toStdString());
    return bytes.data();
}

} // namespace pictures
