#pragma once

#include "toolkit/panels/panel.h"

#include <QLineF>

namespace exams {

/// The drawing pad: it turns a finger's way into pieces of ink. Points are in the pad's own coordinates.
class HandWriteUi : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the handwriting question")
public:
    /// A stroke, or a mere tap, has ended.
    static inline const QString STROKE_END = "strokeEnd";
    static constexpr QRgb pencolor = 0xFEA700;

    explicit HandWriteUi(QObject* host);

    Q_INVOKABLE void press(QPointF point);
    /// Moves outside the pad are not followed; the stroke goes on where the finger comes back.
    Q_INVOKABLE void move(QPointF point, bool isOnPad);
    Q_INVOKABLE void release();
    Q_INVOKABLE void clearAll() { emit cleared(); }

    qreal pensize;

signals:
    void inked(QLineF piece);
    void cleared();

private:
    bool m_isdown = false;
    std::optional<QPointF> m_pen;
};

} // namespace exams
