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
        appendChildNode(image);
    }

    /// Marks the node dirty only for what has changed, so that a frame that changes nothing paints nothing.
    void show(QSGTexture* texture, const QRectF& rect, QSGTexture::Filtering filtering)
    {
        if (m_image->texture() != texture)
            m_image->setTexture(texture);
        if (m_image->rect() != rect)
            m_image->setRect(rect);
        if (m_image->filtering() != filtering)
            m_image->setFiltering(filtering);
        fitSourceRect();
    }

    void preprocess() override
    {
        auto* const texture = qobject_cast<QSGDynamicTexture*>(m_image->texture());
        if (!texture || !texture->updateTexture())
            return;
        fitSourceRect();
        m_image->markDirty(DirtyMaterial);
    }

private:
    void fitSourceRect()
    {
        const QRectF whole(QPointF(), m_image->texture()->textureSize());
        if (m_image->sourceRect() != whole)
            m_image->setSourceRect(whole);
    }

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
    if (source && !source->inherits("QQuickShaderEffectSource")) {
        qWarning("ScreenPicture shows a ShaderEffectSource only, not a %s",
                 source->metaObject()->className());
        source = nullptr;
    }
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
    drawEachChangeOnce(texture);

    auto* live = static_cast<LiveImageNode*>(node);
    if (!live)
        live = new LiveImageNode(window()->createImageNode());
    live->show(texture, boundingRect(), smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return live;
}

void ScreenPicture::drawEachChangeOnce(QSGTexture* texture)
{
    if (texture == m_quietenedTexture)
        return;
    m_quietenedTexture = texture;
    // A live ShaderEffectSource updates itself, and so asks for another frame, whenever its layer reports
    // that the picture has gone out of date. That happens while the frame that brings the change is being
    // made, and the image node paints the picture afresh in that very frame, so each change would be drawn
    // twice. Every change of the screen has the window draw a frame of its own.
    // Should another Qt connect the two otherwise, nothing would look wrong, yet each change would cost two
    // frames: so that does not pass unseen.
    if (!disconnect(texture, SIGNAL(updateRequested()), m_source, nullptr))
        qWarning(
            "ScreenPicture found no request for a frame of its own to turn off: each change of the screen "
            "is drawn twice");
}

} // namespace toolkit
