/*
 * Picks the start picture: one for iPads, otherwise one by exact screen height, with a common
 * picture for other heights.
 */
#include "shell/startup/splash_screen_image_source_png.h"

#include "shell/config.h"
#include "toolkit/runtime.h"

namespace shell {

QString SplashScreenImageSourcePNG::getImageClass()
{
    static const QHash<int, QString> byScreenHeight{
        {2436, "Asset/splash/phoneX.png"},
        {2208, "Asset/splash/phone6s.png"},
        {1334, "Asset/splash/phone6.png"},
        {960, "Asset/splash/phone4.png"},
    };
    if (toolkit::device().system.facts().systemName.contains("iPad"))
        return "Asset/splash/pad.png";
    // 1333.6 rounds to 1334 and finds phone6.png; 1335 gets ios.png.
    return byScreenHeight.value(qRound(Config::screenHeight()), "Asset/splash/ios.png");
}

} // namespace shell
