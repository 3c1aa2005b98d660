/*
 * Builds the kana lists for games, tests and challenges, and keeps each finished one in
 * Config::per(). The public methods look for a stored list first, and a hit calls `ready` before
 * the method returns. A miss goes to gather(), which asks for one row after another and hands the
 * whole list on at the end.
 */
#include "kana_chart/pools/kana_pools.h"

#include "kana_chart/pools/deal.h"
#include "shell/config.h"

namespace kana_chart {
namespace {

using records::KanaList;
using shell::Config;

constexpr unsigned poolClassNum = 1;

QString keyOf(const QString& pool, unsigned number)
{
    // The language comes first, so each language has its own pools; row 3 of "kanaGame" ends in
    // "kanaGame3".
    return Config::localLanguage + pool + QString::number(number);
}

Ref<GamePool> storedGamePool(unsigned row)
{
    return Config::per().read<Ref<GamePool>>(keyOf("kanaGame", row)).value_or(nullptr);
}

/// Stores a complete pool under each of `keys`, then passes it on.
KanaPools::Ready storing(const QStringList& keys, const KanaPools::Ready& ready)
{
    // Captured by copy, because the returned function is run after this call has ended.
    return [keys, ready](const KanaList& kana) {
        for (const QString& key : keys)
            Config::per().set(key, kana);
        Config::per().save();
        ready(kana);
    };
}

} // namespace

void KanaPools::dealGame(unsigned row, const Ready& ready)
{
    if (const auto pool = storedGamePool(row))
        return ready(deal(*pool, toolkit::random()));

    // The key is made before loading starts, so a language change in the meantime cannot file the
    // pool under another language.
    const auto addOwnRow = [this, row, ready, key = keyOf("kanaGame", row)](const KanaList& pre) {
        gather(row, row + 1, {}, [key, pre, ready](const KanaList& now) {
            const auto pool = toolkit::makeRef<GamePool>({pre, now});
            Config::per().set(key, pool);
            Config::per().save();
            ready(deal(*pool, toolkit::random()));
        });
    };
    // The pool of the row before already holds all that is needed: with row 3 stored, row 4 loads
    // only itself. The test for row 0 also keeps the unsigned `row - 1` from wrapping round.
    if (const auto earlier = row > 0 ? storedGamePool(row - 1) : nullptr)
        addOwnRow(earlier->pre + earlier->now);
    else
        gather(0, row, {}, addOwnRow);
}

void KanaPools::testPool(const ChartStep& test, const Ready& ready)
{
    const QString key = keyOf("kanaExam", test.kanaNum);
    if (const auto pool = Config::per().read<KanaList>(key))
        return ready(*pool);
    gather(test.startNum, test.kanaNum, {}, storing({key, keyOf("kanaExamMp3", test.kanaNum)}, ready));
}

void KanaPools::testSounds(const ChartStep& test, const Ready& ready)
{
    // testPool() goes first, since building a pool also stores the sounds; the fallback serves
    // when only the test's own list is found.
    testPool(test, [ready, key = keyOf("kanaExamMp3", test.kanaNum)](const KanaList& pool) {
        ready(Config::per().read<KanaList>(key).value_or(pool));
    });
}

void KanaPools::challengePool(unsigned endRow, const Ready& ready)
{
    const QString key = keyOf("breakKana", endRow);
    if (const auto pool = Config::per().read<KanaList>(key))
        return ready(*pool);
    gather(0, endRow, {}, storing({key}, ready));
}

void KanaPools::gather(unsigned row, unsigned endRow, const KanaList& kana, const Ready& ready)
{
    if (row >= endRow)
        return ready(kana);
    // The next row is requested only from this row's callback, which keeps the kana in row order.
    m_request.start(row, ContentKind::KannaLearn, poolClassNum, [=, this](const DownLoad& download) {
        gather(row + 1, endRow, kana + kanaOf(download.msArray()), ready);
    });
}

} // namespace kana_chart
