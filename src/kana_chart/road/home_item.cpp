/*
 * Finds out when a press has become a drag: press() notes the finger's place, and moveTo()
 * compares later places with it.
 */
#include "kana_chart/road/home_item.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace kana_chart {

HomeItem::HomeItem(Panel* part, const PartStyle& style, const QRectF& place)
    : Panel(part)
    , m_part(part)
    , m_style(style)
    , m_place(place)
{
}

void HomeItem::moveTo(QPointF finger)
{
    if (m_pressedAt && (finger - *m_pressedAt).manhattanLength() > qApp->styleHints()->startDragDistance())
        drag();
}

void HomeItem::drag()
{
    // The press is forgotten before the event goes out, so later moves of the same finger send
    // nothing.
    if (std::exchange(m_pressedAt, std::nullopt))
        dispatchEvent(HIDE_SHOW_TIP, toolkit::Event::Bubbles);
}

} // namespace kana_chart
