/*
 * Runs the chart's screen: it takes the chart from the store or from kanaHome.xml, lays it out on
 * the road, and answers taps with a tip or a call to the controller. Events of steps and mascots
 * bubble up to `m_roadSlide`, while the tip's choices go to the controller. Loading only adds
 * parts, so a language change has to clear the controller and the road first.
 */
#include "kana_chart/screen/kana_view.h"

#include "kana_chart/flow/control_data.h"
#include "kana_chart/model/chart_builder.h"
#include "shell/config.h"

namespace kana_chart {
namespace {

using namespace std::chrono_literals;
using records::CustomEvent;
using shell::Config;

constexpr auto activityRevealTime = 1000ms;
constexpr auto testRevealTime = 500ms;
constexpr qreal tipGap = 10;

qreal lowestTipEdge()
{
    // On a screen 500 wide and 1000 high this is 870 - 50 = 820.
    return 0.87 * Config::screenHeight() - 0.1 * Config::screenWidth();
}

/// Lets the last step scroll up far enough for its tip.
qreal roomAfterRoad()
{
    return Config::screenHeight() - lowestTipEdge() + tipGap + HomeShowTip::tallestHeight();
}

bool hasSteps(const Chart& chart)
{
    return std::ranges::any_of(chart, [](const auto& part) { return !part->ac.isEmpty(); });
}

ControlData& controller()
{
    return ControlData::getInstance();
}

} // namespace

KanaView::KanaView(toolkit::Navigator* navigator, const shell::SideMenuLinks& menuLinks)
    : View(navigator)
    , m_roadSlide(this, roomAfterRoad())
    , m_playGroup(this, activityRevealTime)
    , m_testPlayGroup(this, testRevealTime)
    , m_slideBar(this, menuLinks)
{
    connect(&m_roadSlide, &RoadSlide::positionChanged, this, &KanaView::followScrolling);
    m_roadSlide.addEventListener(CustomEvent::CLICK_BTN, this, &KanaView::tapStep);
    m_roadSlide.addEventListener(CustomEvent::CLICK_IMG, this, &KanaView::tapMascot);
    m_roadSlide.addEventListener(HomeItem::HIDE_SHOW_TIP, &m_showTip, &HomeShowTip::hide);
    m_showTip.addEventListener(CustomEvent::CLICK_CHOOSE_BTN, this, [](const toolkit::Event& event) {
        const auto& button = dynamic_cast<const ChooseButton&>(*event.target);
        controller().decideData(*button.chooseBtnData(), button.btnType());
    });
    m_slideBar.addEventListener(shell::MotherLangue::CHANGE_LANGUE, this, &KanaView::followLanguage);
}

void KanaView::androidBack()
{
    // One press closes one thing, the first in this order that is open. Only when nothing is open
    // does it leave the screen.
    if (m_morePhonetic.isVisible())
        m_morePhonetic.close();
    else if (m_slideBar.feeBack()->isVisible())
        m_slideBar.feeBack()->backClean();
    else if (m_slideBar.hasMove())
        m_slideBar.clickMove();
    else if (m_progress.isVisible())
        controller().progresscloseEvent();
    else if (m_testPlayGroup.isVisible())
        m_testPlayGroup.androidBack();
    else if (m_playGroup.isVisible())
        m_playGroup.androidBack();
    else if (m_showTip.isVisible())
        m_showTip.hide();
    else
        backClean();
}

void KanaView::backClean()
{
    // In single mode there is no view to go back to here, so this shows the exit group, or hides
    // it again.
    if (isSingle())
        return m_exitGroup.setVisible(!m_exitGroup.isVisible());
    controller().cleanAll();
    m_morePhonetic.cleanAll();
    // The read's callback uses this view, so it is cancelled before the view is popped.
    m_chartRead.cancel();
    navigator().popView();
}

bool KanaView::isSingle() const
{
    return Config::isSingle;
}

void KanaView::loadChart()
{
    controller().setHomeView(this);
    m_chartRead.cancel();
    // Kept for the callback too, so the chart is stored under the language it was loaded for.
    const QString acName = Config::localLanguage + "kanaAc";
    if (const auto stored = Config::per().read<Chart>(acName); stored && hasSteps(*stored))
        return layOutRoad(*stored);

    m_chartRead =
        toolkit::XmlDocument::load(Config::xmlAdress + "kanaHome.xml", [this, acName](const auto& file) {
            const Chart chart = file ? buildChart(file->root()) : Chart();
            // A failed read also ends up here, as an empty chart. It is not stored, so the next
            // call reads the file again.
            if (!hasSteps(chart))
                return;
            Config::per().set(acName, chart);
            Config::per().save();
            layOutRoad(chart);
        });
}

void KanaView::layOutRoad(const Chart& chart)
{
    for (const Ref<ChartPart>& part : chart) {
        for (HomeButton* button : *m_roadSlide.roadGroup()->addElement(part).btnGroup())
            controller().addBtn(button);
    }
    // Comes after the parts, because the jump is limited by the road's height.
    m_roadSlide.jumpTo(StepTable::keptPosition());
    // The part in view must be found anew even if the jump left the position as it was.
    followScrolling();
}

void KanaView::followLanguage()
{
    controller().cleanAll();
    m_slideBar.changeVisible();
    m_showTip.setVisible(false);
    m_roadSlide.roadGroup()->clear();
    // On the emptied road this sets the part in view to null, so it does not point to a removed
    // part while the chart loads.
    followScrolling();
    loadChart();
}

void KanaView::followScrolling()
{
    assign(m_partInView, m_roadSlide.roadGroup()->getColor(m_roadSlide.position()));
}

void KanaView::toggleTip(const HomeItem& item, const auto& record)
{
    // Running effects are brought to their end first, so that the visibility and the places read
    // below are final.
    m_showTip.finishEffects();
    m_roadSlide.finishGlide();
    if (m_showTip.isVisible() && m_tipOwner == &item)
        return m_showTip.hide();

    m_tipOwner = &item;
    m_showTip.setBackColor(item.topColor());
    m_showTip.setData(record);

    const QRectF place = m_roadSlide.placeOnScreen(item);
    const qreal top = place.bottom() + tipGap;
    // With the edge at 820, an item ending at 700 and a tip 200 high, `top` is 710 and the
    // overflow 90. The road glides up by 90 and the tip goes to 620, just where the item will have
    // arrived.
    const qreal overflow = std::max(0.0, top + m_showTip.showHeight() - lowestTipEdge());
    m_roadSlide.glideBy(overflow);
    m_showTip.showAt({place.center().x() - HomeShowTip::pointerHeight(), top - overflow});
}

void KanaView::tapStep(const toolkit::Event& event)
{
    // Relies on steps being the only senders of this event; a target of another class would make
    // the cast throw.
    const auto& button = dynamic_cast<const HomeButton&>(*event.target);
    const Ref<ChartStep>& step = button.btnData();
    if (!step->type)
        return;
    // A step that a challenge opens gets no tip: its tap goes straight to the controller.
    if (step->btnState != StepState::Skip)
        return toggleTip(button, step);
    m_showTip.finishEffects();
    controller().decideData(*step, BtnType::Challenge);
}

void KanaView::tapMascot(const toolkit::Event& event)
{
    const auto& mascot = dynamic_cast<const HomeImg&>(*event.target);
    toggleTip(mascot, mascot.imgData());
}

} // namespace kana_chart
