/*
 * Watches presses and moves, both its own and its children's, and reports a swipe once the way
 * from the press is long and level enough.
 */
#include "toolkit/display/swipe_area.h"

#include "toolkit/display/stage.h"

namespace toolkit {
namespace {
constexpr qreal swipeLengthDp = 40;
}

SwipeArea::SwipeArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

bool SwipeArea::childMouseEventFilter(QQuickItem* child, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_start = mapFromScene(static_cast<QMouseEvent*>(event)->scenePosition());
    if (event->type() != QEvent::MouseMove || child->keepMouseGrab())
        return false;

    auto* move = static_cast<QMouseEvent*>(event);
    // Until the move counts as a swipe, the child keeps receiving it; then the grab passes here.
    if (offsetTo(*move) == 0)
        return false;
    grabMouse();
    mouseMoveEvent(move);
    return true;
}

void SwipeArea::mousePressEvent(QMouseEvent* event)
{
    m_start = event->position();
}

void SwipeArea::mouseMoveEvent(QMouseEvent* event)
{
    if (const int offset = offsetTo(*event)) {
        // Without a start, further moves of this touch report nothing.
        m_start.reset();
        emit swiped(offset);
    }
}

int SwipeArea::offsetTo(const QMouseEvent& move) const
{
    if (!m_start || !(move.buttons() & Qt::LeftButton))
        return 0;
    const QPointF way = mapFromScene(move.scenePosition()) - *m_start;
    // With a dp of 1.5 the threshold is 60: 70 across and 30 down counts, 70 across and 80 down
    // does not.
    if (std::abs(way.x()) < std::max(swipeLengthDp * Stage::dp(), std::abs(way.y())))
        return 0;
    return way.x() < 0 ? -1 : 1;
}

} // namespace toolkit
