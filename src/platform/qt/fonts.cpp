#include "platform/qt/fonts.h"

#include <fontconfig/fontconfig.h>

namespace platform {

std::jthread readFontConfigurationAside()
{
    // Should Qt ask before this is done, each reads one and the first is kept.
    return std::jthread([] { FcInit(); });
}

} // namespace platform
