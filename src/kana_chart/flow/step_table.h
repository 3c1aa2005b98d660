#pragma once

#include "kana_chart/road/road_slide.h"
#include "kana_chart/tip/home_show_tip.h"

namespace kana_chart {

/// The steps of the chart on screen, by their number, and the rules by which the learner gets on.
/// Every rule changes the stored chart in place and saves it.
class StepTable {
public:
    StepTable(RoadSlide& roadSlide, HomeShowTip& showTip)
        : m_roadSlide(roadSlide)
        , m_showTip(showTip)
    {
    }

    /// Where the road stood when progress was last made, in whichever language.
    static qreal keptPosition();

    void addBtn(HomeButton* button) { m_btnArray.insert(button->btnData()->btnNum, button); }
    /// Null when the chart has no such step.
    Ref<ChartStep> step(unsigned btnNum) const;

    /// Marks a step done and opens the next, unless it is done already.
    void complete(unsigned btnNum);
    /// Completes a test that was rated, and keeps the better of its ranks. A rate of 0 changes nothing.
    void rank(unsigned btnNum, unsigned rate);
    /// Marks every step up to `last` done, and opens and shows the one after it.
    void setAllHandLearn(unsigned last);
    /// A finished chart has no more progress to remember its place by.
    void keepPositionIfFinished() const;

private:
    void saveProgress() const;

    RoadSlide& m_roadSlide;
    HomeShowTip& m_showTip;
    QMap<unsigned, HomeButton*> m_btnArray;
};

} // namespace kana_chart
