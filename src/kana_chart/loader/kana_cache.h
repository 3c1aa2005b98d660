#pragma once

#include "kana_chart/loader/kana_file.h"

namespace kana_chart {

/// The store entries of one content file. They are never refreshed; saving is up to the caller.
class KanaCache {
public:
    explicit KanaCache(QString jsonStr)
        : m_jsonStr(std::move(jsonStr))
    {
    }

    /// Nothing unless the file was kept and its entries are sound.
    std::optional<KanaFile> read() const;
    void keep(const KanaFile& file) const;
    void keepQueues(const KanaFile& file) const;
    /// Notes that nothing is left to fetch for the file.
    void markFinished() const;

private:
    QString m_jsonStr;
};

} // namespace kana_chart
