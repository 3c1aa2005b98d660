#pragma once

#include "kana_chart/road/part_style.h"
#include "toolkit/panels/panel.h"

#include <QRectF>

namespace kana_chart {

/// Something on the road that a tip can point at. It tells a tap from the start of a drag.
class HomeItem : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its part")
    Q_PROPERTY(QRectF place READ place NOTIFY changed)
    Q_PROPERTY(QColor topColor READ topColor CONSTANT)
    Q_PROPERTY(QColor backColor READ backColor CONSTANT)
public:
    /// Bubbles, once per press, when the press turns into a drag.
    static inline const QString HIDE_SHOW_TIP = "hideShowTip";

    /// `place` is inside `part`.
    HomeItem(toolkit::Panel* part, const PartStyle& style, const QRectF& place);

    virtual QRectF place() const { return m_place; }
    QRectF placeOnRoad() const { return place().translated(0, m_part->y()); }
    QColor topColor() const { return m_style.topColor; }
    QColor backColor() const { return m_style.backColor; }

    Q_INVOKABLE void press(QPointF finger) { m_pressedAt = finger; }
    /// A finger that only trembles has not moved.
    Q_INVOKABLE void moveTo(QPointF finger);
    Q_INVOKABLE void drag();
    Q_INVOKABLE virtual void tap() = 0;

protected:
    const PartStyle& style() const { return m_style; }

private:
    toolkit::Panel* m_part;
    PartStyle m_style;
    QRectF m_place;
    std::optional<QPointF> m_pressedAt;
};

} // namespace kana_chart
