/*
 * Builds one part of the road from its record, with places from the zigzag. The index picks the
 * style and the first swing, left for even ones. Each button's change is passed on as the part's
 * own, so that the walked trail is read again.
 */
#include "kana_chart/road/single_home_group.h"

#include "shell/config.h"

namespace kana_chart {

using shell::Config;

SingleHomeGroup::SingleHomeGroup(QObject* road, Ref<ChartPart> data, int index)
    : Panel(road)
    , m_data(std::move(data))
    , m_style(PartStyle::ofPart(index))
    , m_zigzag{index % 2 == 0 ? Direction::Left : Direction::Right, static_cast<int>(m_data->ac.size()),
               QSizeF(Config::screenWidth(), Config::screenHeight())}
{
    // Made before the buttons, because the loop below may already have to wake it.
    if (const auto place = m_zigzag.mascotPlace()) {
        m_mascot = new HomeImg(this, m_style, {m_zigzag.origin() + *place, m_zigzag.mascotSize()},
                               {m_data->type, m_data->num, m_data->taskFinish, m_style.topColor});
    }
    for (int step = 0; step < m_zigzag.steps; ++step) {
        auto* button = new HomeButton(this, m_zigzag.stepBox(step), m_data->ac.at(step));
        connect(button, &Panel::changed, this, &Panel::changed);
        m_btnGroup.append(button);
        if (button->partent() && button->isDone())
            setTaskFinish();
    }
}

void SingleHomeGroup::setTaskFinish()
{
    m_data->taskFinish = true;
    if (m_mascot)
        m_mascot->setTaskFinish();
}

QString SingleHomeGroup::walkedTrail() const
{
    // Counts the done steps before the first one that is not. Two done steps and an open one give
    // 2, the open step's index; three done out of three give 3, which takes the trail on to the
    // next heading.
    const auto ahead = std::ranges::find_if_not(m_btnGroup, &HomeButton::isDone);
    const int done = static_cast<int>(ahead - m_btnGroup.begin());
    const bool isReached = done > 0 || (ahead != m_btnGroup.end() && (*ahead)->isNext());
    return isReached ? m_zigzag.trailTo(done) : QString();
}

} // namespace kana_chart
