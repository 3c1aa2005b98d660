/*
 * Moves the road beneath the top bar by changing `position`. Jumps and glides are kept within
 * reachable(), and a jump or a touch first stops a running glide, which would otherwise go on
 * changing the position.
 */
#include "kana_chart/road/road_slide.h"

#include "toolkit/display/stage.h"

namespace kana_chart {
namespace {

using namespace std::chrono_literals;

constexpr auto glideTime = 220ms;
constexpr qreal topBarHeightDp = 56;

} // namespace

RoadSlide::RoadSlide(QObject* host, qreal footerHeight)
    : Panel(host)
    , m_footerHeight(footerHeight)
    , m_glide(this, "position", glideTime)
{
    setY(qRound(topBarHeightDp * toolkit::Stage::dp()));
}

void RoadSlide::jumpTo(qreal position)
{
    m_glide.stop();
    setPosition(reachable(position));
}

void RoadSlide::centreOn(const SingleHomeGroup& part)
{
    // A part 400 high at 1000, in a view 800 high, asks for position 800.
    jumpTo(part.y() - (height() - part.height()) / 2);
}

QRectF RoadSlide::placeOnScreen(const HomeItem& item) const
{
    return item.placeOnRoad().translated(0, y() - m_position);
}

void RoadSlide::touch()
{
    m_glide.stop();
    dispatchEvent(HomeItem::HIDE_SHOW_TIP);
}

qreal RoadSlide::height() const
{
    return toolkit::Stage::height() - y();
}

qreal RoadSlide::reachable(qreal position) const
{
    // The inner max matters when road and footer are shorter than the view: std::clamp needs an
    // upper bound that is not below the lower one.
    return std::clamp(position, 0.0, std::max(0.0, m_roadGroup.height() + m_footerHeight - height()));
}

} // namespace kana_chart
