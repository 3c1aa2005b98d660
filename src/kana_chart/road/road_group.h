#pragma once

#include "kana_chart/road/single_home_group.h"
#include "toolkit/panels/timer.h"

namespace kana_chart {

/// The road: the chart's parts, one beneath the other. The events of all steps and mascots bubble up to it.
class RoadGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chart")
    Q_PROPERTY(toolkit::ListModel* parts READ parts CONSTANT)
    Q_PROPERTY(qreal height READ height NOTIFY changed)
    Q_PROPERTY(int shownParts MEMBER m_shownParts NOTIFY changed)
public:
    using Panel::Panel;

    /// Adds a part at the end of the road.
    SingleHomeGroup& addElement(const Ref<ChartPart>& data);
    void clear();
    /// The part at a scroll position; exactly at its top that is still the part above. Null on an empty road.
    SingleHomeGroup* getColor(qreal position) const;

    toolkit::PanelList<SingleHomeGroup>* parts() { return &m_parts; }
    qreal height() const { return m_height; }

private:
    void showNextPart();

    toolkit::PanelList<SingleHomeGroup> m_parts{this};
    qreal m_height = 0;
    /// The parts come on screen one at a time: making all their looks at once would hold up the chart's
    /// arrival.
    int m_shownParts = 0;
    toolkit::Timer m_nextPart{this};
};

} // namespace kana_chart
