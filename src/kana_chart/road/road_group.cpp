/*
 * Stacks the parts from top to bottom and brings them on screen one per timer run. `m_height` is
 * both the road's length and the top of the next part.
 */
#include "kana_chart/road/road_group.h"

namespace kana_chart {

SingleHomeGroup& RoadGroup::addElement(const Ref<ChartPart>& data)
{
    auto* part = new SingleHomeGroup(this, data, m_parts.count());
    part->setY(m_height);
    m_parts.append(part);
    assign(m_height, m_height + part->height());
    m_nextPart.start({}, [this] { showNextPart(); });
    return *part;
}

void RoadGroup::clear()
{
    m_parts.clear();
    assign(m_height, 0);
    assign(m_shownParts, 0);
}

void RoadGroup::showNextPart()
{
    if (m_shownParts == m_parts.count())
        return;
    assign(m_shownParts, m_shownParts + 1);
    m_nextPart.start({}, [this] { showNextPart(); });
}

SingleHomeGroup* RoadGroup::getColor(qreal position) const
{
    // Needs the parts in rising order of `y`. With tops at 0, 300 and 700, position 300 gives the
    // first part and 301 the second; position 0 would give index -1, hence the max.
    const auto below = std::ranges::lower_bound(m_parts, position, {}, &Panel::y);
    return m_parts.items().value(std::max<qsizetype>(0, below - m_parts.begin() - 1));
}

} // namespace kana_chart
