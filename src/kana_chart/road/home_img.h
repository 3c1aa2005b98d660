/*
 * Shows a part's mascot and reports taps on it while it sleeps. It holds its own copy of the
 * mascot's data, so finishing the part's record is not enough: setTaskFinish() must be called here
 * as well.
 */
#pragma once

#include "kana_chart/model/chart_records.h"
#include "kana_chart/road/home_item.h"
#include "records/custom_event.h"

namespace kana_chart {

/// A part's mascot, asleep until the part is finished.
class HomeImg : public kana_chart::HomeItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its part")
    Q_PROPERTY(QString imgUrl READ imgUrl NOTIFY changed)
    Q_PROPERTY(bool taskFinish READ taskFinish NOTIFY changed)
public:
    HomeImg(toolkit::Panel* part, const PartStyle& style, const QRectF& place, const ChartMascot& imgData)
        : HomeItem(part, style, place)
        , m_imgData(imgData)
    {
    }

    const ChartMascot& imgData() const { return m_imgData; }
    // For the dog this is dogBlack.jpg while asleep and dog.jpg once finished.
    QString imgUrl() const { return style().picture(taskFinish() ? ".jpg" : "Black.jpg"); }
    bool taskFinish() const { return m_imgData.taskFinish; }
    void setTaskFinish() { assign(m_imgData.taskFinish, true); }

    void tap() override
    {
        // After the part is finished a tap sends no event, so it opens no tip.
        if (!taskFinish())
            dispatchEvent(records::CustomEvent(records::CustomEvent::CLICK_IMG, toolkit::Event::Bubbles));
    }

private:
    ChartMascot m_imgData;
};

} // namespace kana_chart
