#pragma once

#include "toolkit/data/record.h"

namespace records {

/// Content that can be played: from `mp3` when `isLoad` says that it is at hand, else from `mp3Server`.
struct SoundRecord {
    QString mp3;
    QString mp3Server;
    bool isLoad = false;

    void fields(auto&& field)
    {
        field("mp3", mp3);
        field("mp3Server", mp3Server);
        field("isLoad", isLoad);
    }
};

} // namespace records
