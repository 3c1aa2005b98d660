#pragma once

#include <QQuickImageProvider>

namespace toolkit {

/// Draws a packaged line icon in a colour: "image://icon/<name>/<rrggbb>", with "/filled" to fill its
/// outline.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider()
        : QQuickImageProvider(Image)
    {
    }

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace toolkit
