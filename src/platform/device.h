#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/microphone.h"
#include "platform/speaker.h"
#include "platform/store_file.h"
#include "platform/system.h"
#include "platform/video.h"

namespace platform {

/// Everything that the app knows of the world outside it.
struct Device {
    Clock& clock;
    StoreFile& storeFile;
    Files& files;
    Http& http;
    System& system;
    Speaker& speaker;
    Microphone& microphone;
    Video& video;
};

} // namespace platform
