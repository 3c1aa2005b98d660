/*
 * Applies the learner's progress to the chart's buttons and saves it with the road's position.
 * advance guards each change of state, so a done step never goes back. complete handles a single
 * step, rank adds a test's rank to that, and setAllHandLearn covers a whole stretch.
 */
#include "kana_chart/flow/step_table.h"

#include "shell/config.h"

namespace kana_chart {
namespace {

using shell::Config;

const QString positionKey = "vPosition";

/// False when the step was done already, which is final.
bool advance(HomeButton& button, StepState state)
{
    if (button.btnData()->btnState == StepState::HadLearn)
        return false;
    button.btnData()->btnState = state;
    button.controlBtn();
    return true;
}

void finishPartEndingIn(const HomeButton& button)
{
    if (SingleHomeGroup* part = button.partent())
        part->setTaskFinish();
}

} // namespace

qreal StepTable::keptPosition()
{
    return Config::per().read<qreal>(positionKey).value_or(0);
}

Ref<ChartStep> StepTable::step(unsigned btnNum) const
{
    const HomeButton* button = m_btnArray.value(btnNum);
    return button ? button->btnData() : nullptr;
}

void StepTable::complete(unsigned btnNum)
{
    HomeButton* button = m_btnArray.value(btnNum);
    if (!button || !advance(*button, StepState::HadLearn))
        return;
    if (button->btnData()->type != StepType::Book)
        finishPartEndingIn(*button);
    // The last step has no successor, and a successor that is already done stays done.
    if (HomeButton* next = m_btnArray.value(btnNum + 1))
        advance(*next, StepState::Start);
    m_showTip.setVisible(false);
    saveProgress();
}

void StepTable::rank(unsigned btnNum, unsigned rate)
{
    HomeButton* button = m_btnArray.value(btnNum);
    if (!button || rate == 0)
        return;
    unsigned& level = button->btnData()->level;
    // Lower is better and 0 means not ranked: 0 with a rate of 3 gives 3, then 2 gives 2, and a
    // later 3 leaves 2.
    level = level == 0 ? rate : std::min(level, rate);
    button->controlBtn();
    complete(btnNum);
    // complete returns without saving when the step was done already, so a better rank from a
    // repeated test is saved here.
    Config::per().save();
}

void StepTable::setAllHandLearn(unsigned last)
{
    for (HomeButton* button : std::as_const(m_btnArray)) {
        // Only steps that become done just now finish their part.
        if (button->btnData()->btnNum <= last && advance(*button, StepState::HadLearn))
            finishPartEndingIn(*button);
    }
    if (HomeButton* next = m_btnArray.value(last + 1)) {
        advance(*next, StepState::Start);
        m_roadSlide.centreOn(next->part());
    }
    m_showTip.setVisible(false);
    saveProgress();
}

void StepTable::keepPositionIfFinished() const
{
    // The map is sorted by step number, so last() is the chart's final step; an empty map has
    // none.
    if (!m_btnArray.isEmpty() && m_btnArray.last()->isDone())
        saveProgress();
}

void StepTable::saveProgress() const
{
    Config::per().set(positionKey, m_roadSlide.position());
    Config::per().save();
}

} // namespace kana_chart
