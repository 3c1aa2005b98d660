#pragma once

#include "shell/config.h"

namespace shell {

/// A length in pixels: a share of the height on a tall phone, and of the width on any other screen.
inline qreal screenShare(qreal ofTallHeight, qreal ofWidth)
{
    return Config::isPhonType() == PhoneType::PhoneX ? ofTallHeight * Config::screenHeight()
                                                     : ofWidth * Config::screenWidth();
}

} // namespace shell
