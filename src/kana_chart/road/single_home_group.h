#pragma once

#include "kana_chart/road/home_button.h"
#include "kana_chart/road/home_img.h"
#include "kana_chart/road/zigzag.h"
#include "toolkit/panels/panel_list.h"

namespace kana_chart {

/// One part of the road: its heading, its steps and its mascot.
class SingleHomeGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the road")
    Q_PROPERTY(qreal height READ height CONSTANT)
    Q_PROPERTY(QString numClass READ numClass CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor topColor READ topColor CONSTANT)
    Q_PROPERTY(QColor backColor READ backColor CONSTANT)
    Q_PROPERTY(bool swingsLeft READ swingsLeft CONSTANT)
    Q_PROPERTY(QString footprint READ footprint CONSTANT)
    Q_PROPERTY(QString landmark READ landmark CONSTANT)
    Q_PROPERTY(qreal trailWidth READ trailWidth CONSTANT)
    Q_PROPERTY(QString trail READ trail CONSTANT)
    Q_PROPERTY(QString walkedTrail READ walkedTrail NOTIFY changed)
    Q_PROPERTY(toolkit::ListModel* btnGroup READ btnGroup CONSTANT)
    Q_PROPERTY(kana_chart::HomeImg* mascot READ mascot CONSTANT)
public:
    SingleHomeGroup(QObject* road, Ref<ChartPart> data, int index);

    const ChartPart& data() const { return *m_data; }
    const PartStyle& style() const { return m_style; }
    /// Marks the part finished, in its record too, and wakes the mascot.
    void setTaskFinish();

    qreal height() const { return m_zigzag.partHeight(); }
    QString numClass() const { return m_data->numClass; }
    QString title() const { return m_data->title; }
    QColor topColor() const { return m_style.topColor; }
    QColor backColor() const { return m_style.backColor; }
    bool swingsLeft() const { return m_zigzag.direction == Direction::Left; }
    QString footprint() const { return m_style.picture("Foot.png"); }
    QString landmark() const { return m_style.picture("Land.png"); }
    qreal trailWidth() const { return m_zigzag.trailWidth(); }
    QString trail() const { return m_zigzag.trailTo(m_zigzag.steps); }
    /// The stretch of the trail up to the step that is open; empty while the part has not been reached.
    QString walkedTrail() const;

    toolkit::PanelList<HomeButton>* btnGroup() { return &m_btnGroup; }
    /// Null in a part of one or two steps.
    HomeImg* mascot() const { return m_mascot; }

private:
    Ref<ChartPart> m_data;
    PartStyle m_style;
    Zigzag m_zigzag;
    toolkit::PanelList<HomeButton> m_btnGroup{this};
    HomeImg* m_mascot = nullptr;
};

} // namespace kana_chart
