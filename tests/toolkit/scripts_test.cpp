/*
 * Checks with a table of sample texts whether kana and ideographs are found. The two answers are
 * independent: a Japanese sentence can hold both, while Latin or Hangul text holds neither.
 */
#include "support/printers.h"
#include "toolkit/display/scripts.h"

namespace toolkit {
namespace {

TEST(Scripts, OnlyKanaTellJapaneseFromChinese)
{
    struct Case {
        QString text;
        bool kana;
        bool ideographs;
    };
    // The word 時々 is Japanese but has no kana, so it counts as ideographs alone. Punctuation such
    // as 「」、。 belongs to neither, which keeps the full stop in 我是妮娜。 from passing for kana.
    const QList<Case> cases{
        {"ひらがな", true, false},
        {"カタカナー", true, false},
        {"ぁ", true, false},
        {"ヿ", true, false},
        {"私はニナです。", true, true},
        {"学生", false, true},
        {"我是妮娜。", false, true},
        {"時々", false, true},
        {"㐀", false, true},
        {"watashi wa Nina desu.", false, false},
        {"« Bonjour », 「」、。", false, false},
        {"안녕하세요", false, false},
        {"", false, false},
    };
    for (const auto& [text, kana, ideographs] : cases) {
        EXPECT_EQ(holdsKana(text), kana) << text;
        EXPECT_EQ(holdsIdeographs(text), ideographs) << text;
    }
}

} // namespace
} // namespace toolkit
