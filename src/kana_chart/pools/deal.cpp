/*
 * Deals the kana of a match game by shuffling the earlier ones and taking from their front.
 */
#include "kana_chart/pools/deal.h"

#include "toolkit/data/decoder.h"

namespace kana_chart {
namespace {
constexpr qsizetype fullDeal = 12;
}

records::KanaList deal(GamePool& pool, toolkit::Random& random)
{
    std::ranges::shuffle(pool.pre, random);
    // Clamped because mid() takes a negative length as "all the rest": 5 own kana ask for 7, 14
    // ask for 0.
    const qsizetype missing = std::max<qsizetype>(0, fullDeal - pool.now.size());
    return toolkit::deepCopy(pool.now) + pool.pre.mid(0, missing);
}

} // namespace kana_chart
