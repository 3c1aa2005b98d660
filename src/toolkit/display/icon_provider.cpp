/*
 * Reads an SVG file, recolours its source text and renders it into a transparent image. A file
 * that does not open gives a null image.
 */
#include "toolkit/display/icon_provider.h"

#include "toolkit/runtime.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace toolkit {

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QStringList parts = id.split('/');
    QFile file(device().files.locate("Asset/icon/" + parts.value(0) + ".svg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};

    QByteArray svg = file.readAll();
    // Must precede the colour replacement, which then also paints the fills added here.
    if (parts.value(2) == "filled")
        svg.replace(R"(fill="none")", R"(fill="currentColor")");
    QSvgRenderer renderer(svg.replace("currentColor", '#' + parts.value(1).toLatin1()));

    // A request with only one positive side, such as 48 by 0, counts as empty and gets the default
    // size.
    QImage image(requestedSize.isEmpty() ? renderer.defaultSize() : requestedSize,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    *size = image.size();
    return image;
}

} // namespace toolkit
