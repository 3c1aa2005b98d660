#pragma once

#include "toolkit/strokes/stroke_clip.h"

#include <QQuickPaintedItem>

namespace toolkit {

/// Paints what a clip has written so far over its faint whole kana, in the largest square that fits.
class StrokePicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(toolkit::StrokeClip* strokeClip READ strokeClip WRITE setStrokeClip NOTIFY changed)
    Q_PROPERTY(QColor faintColor MEMBER m_faintColor NOTIFY changed)
    Q_PROPERTY(QColor inkColor MEMBER m_inkColor NOTIFY changed)
    Q_PROPERTY(QColor penColor MEMBER m_penColor NOTIFY changed)
public:
    explicit StrokePicture(QQuickItem* parent = nullptr);

    StrokeClip* strokeClip() const { return m_clip; }
    void setStrokeClip(StrokeClip* clip);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QPointer<StrokeClip> m_clip;
    QColor m_faintColor;
    QColor m_inkColor;
    /// The colour of the stroke that is being written.
    QColor m_penColor;
};

} // namespace toolkit
