#pragma once

#include <QString>

namespace shell {

/// Chooses among the six start pictures.
struct SplashScreenImageSourcePNG {
    /// The packaged path of the picture for this device.
    static QString getImageClass();
};

} // namespace shell
