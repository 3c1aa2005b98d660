/*
 * Checks how KanaPools gathers the kana for games, tests and challenges from the files of several
 * rows. Each pool is asked for with a callback and arrives as the clock advances, its rows read
 * through one shared FileRequest. Rows and pools are stored by language, so the paths read show
 * what was reused.
 */
#include "kana_chart/pools/deal.h"
#include "kana_chart/pools/kana_pools.h"
#include "support/app_test.h"
#include "support/chart_progress.h"

namespace kana_chart {
namespace {

using namespace std::chrono_literals;
using records::KanaList;
using shell::Config;
using testing::ElementsAre;
using testing::IsEmpty;

QString hiraganaOf(const KanaList& list)
{
    QString text;
    for (const auto& kana : list)
        text += kana->leftSub;
    return text;
}

class Pools : public support::RuntimeTest {
protected:
    Pools() { Config::setMotherLanguage("cn"); }
    ~Pools() override { Config::reset(); }

    // Clears the paths first, so that afterwards they belong to this question alone. If no answer
    // comes within a second, value() throws and the test fails.
    KanaList await(auto ask, auto argument)
    {
        device.files.pathsRead.clear();
        std::optional<KanaList> result;
        (pools.*ask)(argument, [&](const KanaList& kana) { result = kana; });
        device.clock.advance(1s);
        return result.value();
    }

    // Declared before pools, which is built from it; members are initialised in this order.
    FileRequest request;
    KanaPools pools{request};
};

TEST_F(Pools, AGameIsItsOwnRowFilledUpWithEarlierKana)
{
    EXPECT_EQ(hiraganaOf(await(&KanaPools::dealGame, 0u)), "あいうえお");
    EXPECT_EQ(await(&KanaPools::dealGame, 1u).size(), 10);
    await(&KanaPools::dealGame, 6u);
    EXPECT_EQ(device.files.pathsRead.size(), 5);

    // Rows 0 to 6 are stored by now, so only row 7 is read. Its 3 kana are followed by the first 9
    // of the 35 earlier ones, 12 in all.
    const KanaList first = await(&KanaPools::dealGame, 7u);
    EXPECT_THAT(device.files.pathsRead, ElementsAre("XML/kana/232.xml"));
    const auto pool = Config::per().read<Ref<GamePool>>("cnkanaGame7").value();
    EXPECT_EQ(pool->pre.size(), 35);
    EXPECT_EQ(hiraganaOf(first.mid(0, 3)), "やゆよ");
    EXPECT_NE(first[0], pool->now[0]);
    EXPECT_EQ(first.mid(3), pool->pre.mid(0, 9));

    EXPECT_NE(hiraganaOf(await(&KanaPools::dealGame, 7u)), hiraganaOf(first));
    EXPECT_THAT(device.files.pathsRead, IsEmpty());
}

TEST_F(Pools, TestsCoverTheirPartAndChallengesAllThatCameBefore)
{
    for (const QString language : {"cn", "ko"}) {
        Config::setMotherLanguage(language);
        QList<qsizetype> tests;
        QList<qsizetype> challenges;
        for (const auto& part : support::builtChart(Config::xmlAdress)) {
            tests += await(&KanaPools::testPool, *part->ac.last()).size();
            EXPECT_FALSE(device.files.pathsRead.isEmpty());
            challenges += await(&KanaPools::challengePool, part->ac.last()->kanaNum).size();
        }
        EXPECT_THAT(tests, ElementsAre(25, 21, 25, 21, 12));
        // Each number is the sum of the tests so far: 25, 25 + 21 = 46, 46 + 25 = 71, 92 and 104.
        EXPECT_THAT(challenges, ElementsAre(25, 46, 71, 92, 104));
    }

    toolkit::Store file(device.storeFile);
    EXPECT_EQ(hiraganaOf(file.read<KanaList>("cnkanaExam11").value()),
              "はひふへほまみむめもやゆよらりるれろわをん");
    EXPECT_EQ(file.read<KanaList>("cnkanaExamMp35").value().size(), 25);
    EXPECT_EQ(file.read<KanaList>("kobreakKana23").value().size(), 92);
}

TEST_F(Pools, ACancelledPoolIsDroppedButItsRowsAreKept)
{
    pools.challengePool(5, [](const KanaList&) { ADD_FAILURE(); });
    device.clock.advance(device.files.readTime * 2);
    request.cancel();
    device.clock.advance(1s);
    EXPECT_EQ(Config::per().read<KanaList>("cnbreakKana5"), std::nullopt);

    EXPECT_EQ(await(&KanaPools::challengePool, 5u).size(), 25);
    // Five rows make up this pool. Only the last two are read now, so 225 to 227 were kept from
    // the cancelled request.
    EXPECT_THAT(device.files.pathsRead, ElementsAre("XML/kana/228.xml", "XML/kana/229.xml"));
}

} // namespace
} // namespace kana_chart
