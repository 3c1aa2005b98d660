/*
 * Turns a step's record into the pictures and texts of the road, and a tap into an event that
 * bubbles up. The look follows `m_state`, which controlBtn() can set apart from the record's own
 * state, while the rank and the names are read straight from the record.
 */
#include "kana_chart/road/home_button.h"

#include "kana_chart/road/single_home_group.h"
#include "records/custom_event.h"
#include "shell/config.h"

namespace kana_chart {
namespace {

// Measured from the discs, in shares of the screen's height.
constexpr QRectF trophyPlace(-0.016, 0.015, 0.11, 0.1);

} // namespace

HomeButton::HomeButton(SingleHomeGroup* part, const QRectF& place, Ref<ChartStep> btnData)
    : HomeItem(part, part->style(), place)
    , m_part(part)
    , m_btnData(std::move(btnData))
    , m_state(m_btnData->btnState)
{
}

SingleHomeGroup* HomeButton::partent() const
{
    return m_part->data().ac.endsWith(m_btnData) ? m_part : nullptr;
}

void HomeButton::controlBtn(std::optional<StepState> state)
{
    m_state = state.value_or(m_btnData->btnState);
    // Sent even if the state stays the same, because the rank in the record may have changed.
    emit changed();
}

void HomeButton::tap()
{
    records::CustomEvent event(records::CustomEvent::CLICK_BTN, toolkit::Event::Bubbles);
    event.btnData = m_btnData;
    dispatchEvent(event);
}

QRectF HomeButton::place() const
{
    const QRectF discs = HomeItem::place();
    const qreal unit = shell::Config::screenHeight();
    // On a screen 1000 high the trophy's box starts 16 to the left of the discs' corner and 15
    // below it, and measures 110 by 100.
    return edward().isEmpty()
               ? discs
               : QRectF(discs.topLeft() + unit * trophyPlace.topLeft(), unit * trophyPlace.size());
}

QString HomeButton::showStr() const
{
    return m_btnData->type == StepType::Book ? m_btnData->showTitle : QString();
}

QString HomeButton::modelImg() const
{
    // A basics step shows its part's footprint, such as dogFoot.png. A row gets no picture, as
    // showStr() gives it a text instead.
    if (m_btnData->type == StepType::Culture)
        return style().picture("Foot.png");
    return m_btnData->type == StepType::Exam ? "Asset/HomeAsset/exam.png" : QString();
}

QString HomeButton::labelStr() const
{
    if (m_state == StepState::Start)
        return shell::Config::text("upDown.a");
    return m_state == StepState::Skip ? shell::Config::text("upDown.b") : QString();
}

QString HomeButton::edward() const
{
    return isDone() && !m_btnData->edward.isEmpty() ? "Asset/Exam/" + m_btnData->edward : QString();
}

QString HomeButton::levelLabel() const
{
    return m_btnData->level > 0 ? QString::number(m_btnData->level) : QString();
}

} // namespace kana_chart
