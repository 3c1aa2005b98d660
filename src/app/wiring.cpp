/*
 * Supplies the navigator with a factory for the home, lesson and chart views. Each view also
 * receives callbacks into the lessons code, so the shell can reach that code without including it.
 */
#include "app/wiring.h"

#include "kana_chart/screen/kana_view.h"
#include "lessons/screen/class_view.h"
#include "lessons/store/control_data.h"
#include "shell/home/sorvane_janpanese_view.h"
#include "shell/view_names.h"

namespace app {
namespace {

shell::SideMenuLinks sideMenuLinks()
{
    return {
        .makeFavourites = [](QObject* host) { return new lessons::MoreClassMessage(host); },
        .motherLanguageChanged = [] { lessons::DownLoad::getInstance().allChange(); },
    };
}

toolkit::View* makeHomeView(toolkit::Navigator* navigator)
{
    auto* view = new shell::SorvaneJanpaneseView(navigator, sideMenuLinks());
    // Runs for each home view that is made, so ControlData is told of the new view before any of
    // its tiles can be tapped.
    lessons::ControlData::getInstance().setPartent(view);
    view->addEventListener(shell::HomePageRender::TAP_TILE, view, [](const toolkit::Event& tap) {
        // The cast is to a reference and throws std::bad_cast for another target, so TAP_TILE must
        // come from a HomePageRender.
        lessons::ControlData::getInstance().decideDonwload(dynamic_cast<shell::HomePageRender&>(*tap.target));
    });
    return view;
}

toolkit::View* makeLessonView(toolkit::Navigator* navigator)
{
    return new lessons::ClassView(navigator, sideMenuLinks());
}

toolkit::View* makeKanaChart(toolkit::Navigator* navigator)
{
    return new kana_chart::KanaView(navigator, sideMenuLinks());
}

} // namespace

void wire(toolkit::Navigator& navigator)
{
    navigator.setFactory(shell::views::home, makeHomeView);
    navigator.setFactory(shell::views::lesson, makeLessonView);
    navigator.setFactory(shell::views::kanaChart, makeKanaChart);
}

} // namespace app
