#pragma once

#include "kana_chart/road/single_home_group.h"

namespace kana_chart {

/// The road: the chart's parts, one beneath the other. The events of all steps and mascots bubble up to it.
class RoadGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chart")
    Q_PROPERTY(toolkit::ListModel* parts READ parts CONSTANT)
    Q_PROPERTY(qreal height READ height NOTIFY changed)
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
    toolkit::PanelList<SingleHomeGroup> m_parts{this};
    qreal m_height = 0;
};

} // namespace kana_chart
