#include "app/wiring.h"

#include "shell/home/sorvane_janpanese_view.h"
#include "shell/view_names.h"

namespace app {
namespace {

shell::SideMenuLinks sideMenuLinks()
{
    return {
        .makeFavourites = [](QObject* host) { return new toolkit::Panel(host, toolkit::Panel::Hidden); },
        .motherLanguageChanged = [] {},
    };
}

toolkit::View* makeHomeView(toolkit::Navigator* navigator)
{
    return new shell::SorvaneJanpaneseView(navigator, sideMenuLinks());
}

} // namespace

void wire(toolkit::Navigator& navigator)
{
    navigator.setFactory(shell::views::home, makeHomeView);
}

} // namespace app
