#pragma once

#include "exams/questions/writing/hand_write_ui.h"

#include <QImage>
#include <QQuickPaintedItem>

namespace exams {

/// Shows a pad's ink. Each piece is painted once, into a picture, so the last costs no more than the first.
class InkLayer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(exams::HandWriteUi* pad READ pad WRITE setPad REQUIRED)
public:
    using QQuickPaintedItem::QQuickPaintedItem;

    HandWriteUi* pad() const { return m_pad; }
    void setPad(HandWriteUi* pad);

    void paint(QPainter* painter) override;

private:
    void add(QLineF piece);
    void erase();

    QPointer<HandWriteUi> m_pad;
    QImage m_ink;
};

} // namespace exams
