/*
 * Puts the kana and their example words, in seven languages, through one study panel, one word
 * overlay and one games tip, and checks that they fit. SetUp gathers the kana for the language
 * given as the parameter; the test then swaps them into the three open items instead of opening
 * new ones.
 */
#include "kana_chart/loader/content_kinds.h"
#include "kana_study/game/game_panels.h"
#include "kana_study/study/learn_kana.h"
#include "kana_study/study_test.h"
#include "kana_study/words/more_phonetic_group.h"

namespace kana_study {
namespace {

/// Shows every kana and every example word of one mother language on the smallest screen.
class EveryKana : public StudyTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        device.system.about.screen = support::screens::smallPhone;
        startIn(GetParam());
        // An identifier is one character followed by a row number, so that character is cut off
        // before the conversion.
        for (const QString& identifier : kana_chart::identifiersOf(kana_chart::ContentKind::KannaLearn))
            allKana += kana_files::row(identifier.mid(1).toInt());
        // This check is fatal, because with rows missing the test would have less to try and could
        // still pass.
        ASSERT_EQ(allKana.size(), 104);
    }

    records::KanaList allKana;
};

TEST_P(EveryKana, FitsTheStudyPanelTheWordOverlayAndTheGamesTip)
{
    auto& panel = open<LearnKana>("all", allKana.first(1), [] { return false; });
    auto& overlay = open<MorePhoneticGroup>();
    overlay.setVisible(true);
    auto& tip = open<GameTips>();
    tip.setVisible(true);
    learner.settle();

    for (const auto& kana : std::as_const(allKana)) {
        panel.member()->settingData(*kana);
        tip.setTips(*kana);
        EXPECT_LE(support::scene::rectOf(&learner.find("sureBtn")).bottom(), 440) << kana->cSub;
        // A kana may have no word list, so the pointer is tested before the size is read.
        for (int word = 0; kana->wordAc && word < kana->wordAc->size(); ++word) {
            overlay.setData(*kana->wordAc, word);
            EXPECT_THAT(learner.clippedTexts(), IsEmpty()) << kana->cSub;
        }
    }
}

// The parameter doubles as the last part of the test's name.
INSTANTIATE_TEST_SUITE_P(InEveryLanguage, EveryKana,
                         testing::Values("cn", "trcn", "en", "ko", "fr", "vi", "idn"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace kana_study
