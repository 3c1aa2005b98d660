#pragma once

#include "kana_chart/loader/kana_cache.h"
#include "platform/pending.h"

namespace kana_chart {

/// Fetches the sounds and then the pictures that one file still lacks, one by one, for as long as it lives.
class MediaDownload {
public:
    /// `failed` runs when a fetch or a write fails, and may end this download.
    MediaDownload(Ref<KanaFile> file, KanaCache cache, std::function<void()> failed);
    Q_DISABLE_COPY_MOVE(MediaDownload)

private:
    void fetchNext();
    void fetch(const QString& address, const QString& path, std::function<void()> arrived);

    Ref<KanaFile> m_file;
    KanaCache m_cache;
    std::function<void()> m_failed;
    platform::Pending m_request;
};

} // namespace kana_chart
