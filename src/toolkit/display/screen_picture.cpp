#include "toolkit/display/screen_picture.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTextureProvider>

namespace toolkit {
namespace {

/// An image node that brings its texture up to date before each frame is painted.
class LiveImageNode : public QSGNode {
public:
    explicit LiveImageNode(QSGImageNode* image)
        : m_image(image)
    {
        setFlag(UsePreprocess);
        setFlag(OwnedByParent);
        appendChildNode(image);
    }

    QSGImageNode* image() const { return m_image; }

    void preprocess() override
    {
        auto* const texture = qobject_cast<QSGDynamicTexture*>(m_image->texture());
        if (!texture || !texture->updateTexture())
            return;
        m_image->setSourceRect(QRectF(QPointF(), texture->textureSize()));
        m_image->markDirty(DirtyMaterial);
    }

private:
    QSGImageNode* m_image;
};

} // namespace

ScreenPicture::ScreenPicture(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void ScreenPicture::setSource(QQuickItem* source)
{
    if (source == m_source)
        return;
    m_source = source;
    update();
    emit sourceChanged();
}

QSGNode* ScreenPicture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    QSGTextureProvider* const provider =
        m_source && m_source->isTextureProvider() ? m_source->textureProvider() : nullptr;
    QSGTexture* const texture = provider ? provider->texture() : nullptr;
    if (!texture || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    follow(texture);

    auto* live = static_cast<LiveImageNode*>(node);
    if (!live)
        live = new LiveImageNode(window()->createImageNode());
    QSGImageNode* const image = live->image();
    if (image->texture() != texture)
        image->setTexture(texture);
    image->setRect(boundingRect());
    image->setSourceRect(QRectF(QPointF(), texture->textureSize()));
    image->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return live;
}

void ScreenPicture::follow(QSGTexture* texture)
{
    if (texture == m_followed)
        return;
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = texture;
    // The texture of a live ShaderEffectSource asks for a frame whenever what it shows has changed.
    if (texture->metaObject()->indexOfSignal("updateRequested()") >= 0)
        connect(texture, SIGNAL(updateRequested()), this, SLOT(update()));
}

} // namespace toolkit
