#pragma once

#include "kana_chart/road/road_group.h"
#include "toolkit/panels/effect.h"

namespace kana_chart {

/// The scroller around the road, which fills the screen from `y` down.
class RoadSlide : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chart")
    Q_PROPERTY(kana_chart::RoadGroup* roadGroup READ roadGroup CONSTANT)
    Q_PROPERTY(qreal footerHeight READ footerHeight CONSTANT)
    Q_PROPERTY(qreal position READ position WRITE setPosition NOTIFY positionChanged)
public:
    /// `footerHeight` is the room after the last part.
    RoadSlide(QObject* host, qreal footerHeight);

    RoadGroup* roadGroup() { return &m_roadGroup; }
    qreal footerHeight() const { return m_footerHeight; }

    qreal position() const { return m_position; }
    void setPosition(qreal position) { assign(m_position, position, &RoadSlide::positionChanged); }
    /// Goes as near to `position` as the road allows.
    void jumpTo(qreal position);
    void centreOn(const SingleHomeGroup& part);
    void glideBy(qreal way) { m_glide.playTo(reachable(m_position + way)); }
    void finishGlide() { m_glide.end(); }
    QRectF placeOnScreen(const HomeItem& item) const;

    /// The learner pressed the bare road or began to scroll it.
    Q_INVOKABLE void touch();

signals:
    void positionChanged();

private:
    qreal height() const;
    qreal reachable(qreal position) const;

    RoadGroup m_roadGroup{this};
    qreal m_footerHeight;
    qreal m_position = 0;
    toolkit::Effect m_glide;
};

} // namespace kana_chart
