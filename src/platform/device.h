#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/store_file.h"
#include "platform/system.h"

namespace platform {

/// Everything that the app knows of the world outside it.
struct Device {
    Clock& clock;
    StoreFile& storeFile;
    Files& files;
    Http& http;
    System& system;
};

} // namespace platform
