/*
 * Keeps two views, one in the centre and one beside it, and exchanges their roles after each
 * slide.
 */
#include "exams/screen/question_slots.h"

#include "toolkit/panels/interfaces.h"

namespace exams {
namespace {

using namespace std::chrono_literals;

constexpr auto slideTime = 340ms;

} // namespace

QuestionSlots::QuestionSlots(QObject* host)
    : Panel(host)
    , m_slide(this, "x", slideTime, QEasingCurve::InOutCubic)
{
}

void QuestionSlots::put(int slot, Panel* view)
{
    if (Panel* former = std::exchange(m_views[slot], view)) {
        // A view put here must also implement IBackClean, since the cast to a reference throws if
        // it does not.
        dynamic_cast<toolkit::IBackClean&>(*former).backClean();
        former->remove();
    }
    emit changed();
}

void QuestionSlots::slide(std::function<void()> arrived)
{
    assign(m_isSliding, true);
    m_slide.play(0, -1, [this, arrived = std::move(arrived)] {
        // The index flips between 0 and 1, which makes the arriving view the centre. Only then
        // does putInOther(nullptr) clear the view that left, and `arrived` already finds the new
        // centre.
        m_center = 1 - m_center;
        m_isSliding = false;
        setX(0);
        putInOther(nullptr);
        arrived();
    });
}

void QuestionSlots::empty()
{
    // The slide is stopped before the views it moves are taken away.
    m_slide.stop();
    m_isSliding = false;
    putInCenter(nullptr);
    putInOther(nullptr);
}

} // namespace exams
