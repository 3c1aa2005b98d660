#pragma once

#include "kana_chart/loader/down_load.h"

namespace kana_chart {

/// Asks the loader for one file at a time and waits for it.
class FileRequest : public QObject {
public:
    /// Hears the loader once it has published the file; at once if that is in the store. It may ask again.
    using Ready = std::function<void(const DownLoad&)>;

    void start(unsigned index, ContentKind kind, unsigned classNum, const Ready& ready)
    {
        m_download.addEventListener(DownLoad::LOAD_FINISH, this, [this, ready] {
            cancel();
            m_download.loadFinish();
            ready(m_download);
        });
        m_download.startDownLoad(index, kind, classNum);
        m_download.loadClass();
    }
    void cancel() { m_download.removeEventListeners(this); }

private:
    DownLoad& m_download = DownLoad::getInstance();
};

} // namespace kana_chart
