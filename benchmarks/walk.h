#pragma once

#include "support/learner.h"

namespace bench {

/// Hears the name of each screen once it has been opened or closed.
using Arrival = std::function<void(const QString& screen)>;

/// Opens and closes every screen by real taps, from the home list and back to it. Throws if one fails to
/// show.
void walkEveryScreen(support::Learner& learner, const Arrival& arrived);

} // namespace bench
