#pragma once

#include "toolkit/panels/navigator.h"

namespace app {

/// Tells the navigator how each view is made, and joins the folders that must not include each other.
void wire(toolkit::Navigator& navigator);

} // namespace app
