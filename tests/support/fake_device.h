#pragma once

#include "platform/device.h"
#include "platform/qt/sqlite_store_file.h"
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
    /// Takes the place of `storeFile` when a test asks for the real one.
    std::optional<platform::SqliteStoreFile> realStoreFile;

    /// Keeps the store in a real file in the data folder from now on.
    void useRealStoreFile()
    {
        QDir().mkpath(files.dataFolder());
        realStoreFile.emplace(files.dataFolder() + "/store.sqlite");
    }
    /// Moves the data folder, with the real store file in it; the app must have ended.
    void moveDataFolder()
    {
        const bool isReal = realStoreFile.has_value();
        realStoreFile.reset();
        files.moveDataFolder();
        if (isReal)
            useRealStoreFile();
    }
    platform::StoreFile& store()
    {
        return realStoreFile ? *realStoreFile : static_cast<platform::StoreFile&>(storeFile);
    }

    operator platform::Device() { return {clock, store(), files, http, system, speaker, microphone, video}; }
};

} // namespace support
