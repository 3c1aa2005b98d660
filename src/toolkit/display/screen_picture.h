#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

class QSGTexture;

namespace toolkit {

/// Shows the picture that a ShaderEffectSource paints of another item, such as the screen, as it stands after
/// each frame's painting, and upright.
///
/// In software, Qt shows a ShaderEffectSource's picture through a copy that it refreshes only when the item
/// itself is updated again, so the last change before the scene rests, such as pictures that have just been
/// decoded, is never shown; and it turns that copy upside down, so that it needs a picture painted upside
/// down, which its painter blits wrongly. A plain image node draws the picture itself, as it was painted.
class ScreenPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// A ShaderEffectSource, painted without mirroring; any other item is refused with a warning. It alone is
    /// known to ask for a frame of its own on each change, which this picture turns off.
    Q_PROPERTY(QQuickItem* source READ source WRITE setSource NOTIFY sourceChanged)
public:
    explicit ScreenPicture(QQuickItem* parent = nullptr);

    QQuickItem* source() const { return m_source; }
    void setSource(QQuickItem* source);

signals:
    void sourceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    void drawEachChangeOnce(QSGTexture* texture);

    QPointer<QQuickItem> m_source;
    QPointer<QSGTexture> m_quietenedTexture;
};

} // namespace toolkit
