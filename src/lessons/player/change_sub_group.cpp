/*
 * Shows the subtitle choices and hides them after two seconds. Each choice starts the wait afresh
 * and reports the chosen mode.
 */
#include "lessons/player/change_sub_group.h"

#include "lessons/widgets/report.h"

namespace lessons {
namespace {
using namespace std::chrono_literals;
constexpr auto timeShown = 2000ms;
} // namespace

void ChangeSubGroup::setVisible(bool visible)
{
    // Hiding the panel early cancels the wait.
    visible ? hideSoon() : m_selfHide.stop();
    Panel::setVisible(visible);
}

void ChangeSubGroup::choose(int localNum)
{
    hideSoon();
    assign(m_highlighted, localNum);
    report(*this, CustomEvent::CHANGE_SUB, &CustomEvent::showSubNum, localNum);
}

void ChangeSubGroup::hideSoon()
{
    m_selfHide.start(timeShown, [this] { setVisible(false); });
}

} // namespace lessons
