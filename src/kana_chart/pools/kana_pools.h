#pragma once

#include "kana_chart/loader/file_request.h"
#include "kana_chart/model/chart_records.h"

namespace kana_chart {

/// Gathers the kana of several rows for a game, a test or a challenge. A pool is stored once it is complete,
/// and a stored pool is handed over at once.
class KanaPools {
public:
    using Ready = std::function<void(const records::KanaList&)>;

    /// Cancelling `request` drops the pool that is being built.
    explicit KanaPools(FileRequest& request)
        : m_request(request)
    {
    }

    void dealGame(unsigned row, const Ready& ready);
    void testPool(const ChartStep& test, const Ready& ready);
    /// The same kana, as the list that play-all plays.
    void testSounds(const ChartStep& test, const Ready& ready);
    /// All the rows before `endRow`.
    void challengePool(unsigned endRow, const Ready& ready);

private:
    /// Appends the kana of the rows from `row` up to, but without, `endRow`.
    void gather(unsigned row, unsigned endRow, const records::KanaList& kana, const Ready& ready);

    FileRequest& m_request;
};

} // namespace kana_chart
