#pragma once

#include "toolkit/panels/panel.h"

namespace shell {

/// What every side menu needs of the lessons.
struct SideMenuLinks {
    /// Makes the favourites panel, hidden, as a child of `host`.
    std::function<toolkit::Panel*(QObject* host)> makeFavourites;
    /// Runs when the mother language has changed, before that is saved and announced.
    std::function<void()> motherLanguageChanged;
};

} // namespace shell
