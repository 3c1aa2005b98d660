/*
 * Tests the ordering exercises of a lesson, from choosing usable lines to judging, counting and
 * starting again. `begin` turns strings such as "あ*い*う" into lesson lines and starts the screen
 * with them; the tests then move chips by caption and confirm with `sureBtn`. Calling `start`
 * again with no lines resumes the run in hand, so `cleanAll` has to come first when new lines are
 * to be shown. Further tests cover extreme widths, a small screen and leaving the tab.
 */
#include "exercises/array_exam_view.h"
#include "support/app_test.h"
#include "support/chip_tapping.h"
#include "support/scene.h"

namespace exercises {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const QString lineSound = "Asset/kana/sound/a.mp3";

class Exercises : public support::AppTest {
protected:
    // The asterisks separate the segments, and the sentence itself is the text without them. All
    // lines share one sound, so a check on it tells that a line was played but not which one.
    void begin(const QStringList& orderingTexts, const QString& motherLanguage = "en")
    {
        startIn(motherLanguage);
        QList<records::LessonLine> lines;
        for (const QString& text : orderingTexts)
            lines.append(
                {.jSub = QString(text).remove('*'), .cSub = "means " + text, .pSub = text, .mp3 = lineSound});
        screen = &show<ArrayExamView>();
        screen->start(lines);
    }
    void place(const QStringList& captions) { tapChips(learner, "arrayGroup", captions); }
    void takeBack(const QStringList& captions) { tapChips(learner, "answerGroup", captions); }
    /// Right, then wrong.
    QString counts() { return learner.textOf("rightLabel") + ':' + learner.textOf("wrongLabel"); }

    ArrayExamView* screen = nullptr;
};

TEST(Run, KeepsLinesOfThreeToFifteenSegments)
{
    const auto segments = [](int count) {
        return records::LessonLine{.pSub = QStringList(count, "a").join('*')};
    };
    // The lines of 0, 2 and 16 segments are dropped. "*a*b" stays because the empty segment before
    // its first asterisk counts, which makes three.
    const QList<Exercise> run =
        exercisesOf({segments(0), segments(2), segments(15), segments(16), {.pSub = "*a*b"}});
    ASSERT_EQ(run.size(), 2);
    EXPECT_EQ(run[0].listAc.size(), 15);
    EXPECT_THAT(run[1].listAc, ElementsAre("", "a", "b"));
}

TEST_F(Exercises, ARunIsJudgedCountedAndStartedAgain)
{
    begin({"わたしは*がくせい*です。", "はい*はい*どうぞ", "あ*い*う"});
    // The pool is sorted and does not give the order of the sentence away.
    EXPECT_THAT(chipsIn(learner, "arrayGroup"), ElementsAre("がくせい", "です。", "わたしは"));
    // With no chip placed, confirming gives no verdict.
    learner.open("sureBtn");
    EXPECT_FALSE(learner.sees("verdict"));

    place({"がくせい", "わたしは", "です。"});
    learner.open("sureBtn");
    EXPECT_EQ(learner.textOf("explain"), "わたしはがくせいです。");
    learner.open("explain");
    // After the verdict the chips are fixed, so the answer keeps all three.
    takeBack({"です。"});
    EXPECT_EQ(chipsIn(learner, "answerGroup").size(), 3);
    EXPECT_THAT(device.speaker.played, ElementsAre(lineSound, "Asset/wrong.mp3", lineSound));

    learner.tap("sureBtn");
    learner.open("sureBtn");
    // The exercise in hand is included: the second of three gives 2/3.
    EXPECT_DOUBLE_EQ(learner.find("progressRect").property("value").toReal(), 2.0 / 3);
    // Two chips share the caption はい, and either may stand in either place.
    place({"はい", "はい", "どうぞ"});
    learner.open("sureBtn");
    EXPECT_EQ(device.speaker.played.last(), "Asset/right.mp3");

    learner.open("sureBtn");
    // う is left in the pool, so the answer is incomplete and counts as the second miss.
    place({"あ", "い"});
    learner.open("sureBtn");
    EXPECT_EQ(counts(), "1:2");
    EXPECT_EQ(learner.textOf("sureBtn"), "Start again");
    learner.open("sureBtn");
    EXPECT_EQ(counts(), "0:0");
    EXPECT_TRUE(learner.reads("means わたしは"));
}

TEST_F(Exercises, ChipsBehindAnEmptyRowAreJudgedToo)
{
    const QString wide(40, u'あ');
    begin({"い*う*" + wide + "*え"});
    // The wide chip needs a row to itself. Taking い back empties the row in front of it, and the
    // chips behind must still be read as wide, う, い, え, which is wrong.
    place({"い", wide, "う"});
    takeBack({"い"});
    place({"い", "え"});
    EXPECT_THAT(chipsIn(learner, "answerGroup"), ElementsAre(wide, "う", "い", "え"));
    EXPECT_THAT(learner.clippedTexts(), testing::IsEmpty());
    learner.tap("sureBtn");
    EXPECT_EQ(counts(), "0:1");
}

TEST_F(Exercises, TheLongestExerciseCanBeDoneOnTheSmallestScreen)
{
    device.system.about.screen = support::screens::smallPhone;
    QStringList segments;
    // Captions alternate between 20 and 5 characters, 195 in all. The character falls from segment
    // to segment, so the answer runs against the order of a sorted pool.
    for (int index = 0; index < 15; ++index)
        segments.append(QString(index % 2 ? 5 : 20, QChar(u'あ' + 2 * (14 - index))));
    begin({segments.join('*')});

    // Six chips go in and out first, so the full answer has to fit after rows were filled and
    // emptied.
    place(segments.mid(1, 6));
    takeBack(segments.mid(1, 6));
    place(segments);
    EXPECT_EQ(chipsIn(learner, "answerGroup"), segments);
    learner.tap("sureBtn");
    EXPECT_EQ(counts(), "1:0");
}

TEST_F(Exercises, ThePromptIsSetAtFullSizeInABubbleThatGrowsWhereTwoLinesDoNotHoldIt)
{
    const QString twoLines = "早上好。我是结衣。妮娜，你是学生吗?";
    begin({}, "cn");
    for (const QString& prompt : {twoLines, twoLines.repeated(3)}) {
        screen->cleanAll();
        screen->start({{.cSub = prompt, .pSub = "あ*い*う", .mp3 = lineSound}});
        const QQuickItem& shown = learner.find("examTitle/translation");
        EXPECT_FALSE(support::scene::isShrunk(&shown)) << prompt;
        EXPECT_FALSE(support::scene::isClipped(&shown)) << prompt;
        // The same prompt three times over no longer fits two lines, and only then may the bubble
        // grow taller than the mascot.
        const bool isTwoLines = prompt == twoLines;
        EXPECT_EQ(shown.property("lineCount").toInt() == 2, isTwoLines) << prompt;
        EXPECT_EQ(learner.find("examTitle").height() > learner.find("mascot").height(), !isTwoLines)
            << prompt;
    }
}

TEST_F(Exercises, LeavingTheTabKeepsTheChipsAndFinishesASlideInSilence)
{
    begin({"あ*い*う", "か*き*く"});
    place({"あ", "い"});
    screen->backEvent();
    // No lines are passed, yet あ and い are still placed, so う alone completes the exercise.
    screen->start({});
    place({"う"});
    learner.open("sureBtn");
    EXPECT_EQ(counts(), "1:0");

    // A change of language in the middle of a run must not rebuild it: the chips expected below
    // are still those of the second line.
    shell::Config::setMotherLanguage("fr");
    learner.tap("sureBtn");
    learner.wait(100ms);
    device.speaker.played.clear();
    // The tab is left 100 ms into the slide to the next exercise. The slide finishes unheard, and
    // the line sounds once when the tab is opened again.
    screen->backEvent();
    learner.settle();
    EXPECT_TRUE(device.speaker.played.isEmpty());
    screen->start({});
    EXPECT_THAT(chipsIn(learner, "arrayGroup"), ElementsAre("か", "き", "く"));
    EXPECT_THAT(device.speaker.played, ElementsAre(lineSound));

    screen->cleanAll();
    // Two segments are below the minimum of three, so no exercise is left to show.
    screen->start({{.pSub = "too*short"}});
    EXPECT_TRUE(learner.sees("noExercises"));
}

} // namespace
} // namespace exercises
