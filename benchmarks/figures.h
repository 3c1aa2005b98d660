#pragma once

#include "support/desktop.h"
#include "support/real_app.h"

namespace bench {

struct Figure {
    const char* name;
    double value;
    double limit;
};
using Figures = QList<Figure>;

/// What the measurements share.
struct Bench {
    support::Desktop& desktop;
    const support::LocalServer& server;

    /// An installation with everything in its store, made at the first call.
    support::RealApp& full();
    std::optional<support::RealApp> filled;
};

/// `start`, `start_full` and `memory`.
Figures measureLaunches(Bench& bench);
Figures measureGrowth(Bench& bench);
Figures measureSaves(Bench& bench);
Figures measureDownloads(Bench& bench);
/// `open`, `tap_to_sound` and `idle`.
Figures measureScreens(Bench& bench);
/// `scaled_rest_phone`, `scaled_rest_tablet` and `scaled_frames`: the scene drawn scaled, over drawn as it
/// is.
Figures measureScaledScene(Bench& bench);

} // namespace bench
