#pragma once

#include "platform/device.h"
#include "support/fake_clock.h"
#include "support/fake_files.h"
#include "support/fake_http.h"
#include "support/fake_microphone.h"
#include "support/fake_speaker.h"
#include "support/fake_store_file.h"
#include "support/fake_system.h"
#include "support/fake_video.h"

namespace support {

/// A phone that a test can see into and meddle with. It outlives the runs of the app.
struct FakeDevice {
    FakeClock clock;
    FakeStoreFile storeFile;
    FakeFiles files{clock};
    FakeHttp http{clock};
    FakeSystem system;
    FakeSpeaker speaker{clock};
    FakeMicrophone microphone{clock};
    FakeVideo video{clock};

    operator platform::Device()
    {
        return {clock, storeFile, files, http, system, speaker, microphone, video};
    }
};

} // namespace support
