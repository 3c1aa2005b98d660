/*
 * Opens the chart's activities on a fake device, finishes, fails or abandons them, and compares
 * the progress stored afterwards. Progress is written as one sign per step and one group per part:
 * # is done, > is the step to take next, s offers a skip and a dot is not yet reached. Time passes
 * only through the waits, so a test can stop in the middle of a slide or a loading overlay and act
 * there.
 */
#include "exams/engine/exam_as.h"
#include "kana_chart/chart_test.h"
#include "kana_chart/flow/control_data.h"
#include "kana_chart/screen/progress_group.h"
#include "support/examinee.h"
#include "support/match_game.h"
#include "support/scene.h"
#include "toolkit/display/stage.h"

namespace kana_chart {
namespace {

using exams::ExamAs;
using exams::ExamType;
namespace match_game = support::match_game;

class Activities : public ChartTest {
protected:
    /// Taps a button of the step's tip, which it opens first if need be.
    void choose(const QString& step, const QString& button)
    {
        if (!learner.sees("showTip"))
            learner.open(step);
        learner.tap(button);
    }
    // The wait carries the activity past its opening. Tests that act during the opening call
    // choose() instead and wait for a shorter time.
    void open(const QString& step, const QString& button)
    {
        choose(step, button);
        learner.wait(3s);
    }
    void sitTest(const QString& step, const QString& button, int mistakes)
    {
        open(step, button);
        examinee.finish(mistakes);
        back();
    }
    // A challenge starts from its own prompt, not from a step's tip, so it cannot go through
    // open().
    void takeChallenge(const QString& step, int mistakes)
    {
        learner.tap(step);
        learner.wait(3s);
        learner.open("breakTip/goOn");
        examinee.finish(mistakes);
        back();
    }

    // Built from the learner of the base class, which exists before the members of this class.
    support::Examinee examinee{learner};
};

TEST_F(Activities, ABasicsPageCountsOnceItHasBeenClosed)
{
    openChart();
    open("step0", "singleBtnOne");
    EXPECT_TRUE(learner.reads("日语怎么写"));
    EXPECT_FALSE(device.clock.isAnimating());
    learner.open("customUI/close");

    // The page was only opened and closed, which is enough for a basics step: step 0 is done and
    // the start mark moves on to step 1.
    EXPECT_EQ(savedStates(), "#>..... s...... s...... s........ s....");
    EXPECT_FALSE(learner.sees("showTip"));
    EXPECT_EQ(learner.textOf("step1/upDown"), "开始");
    EXPECT_TRUE(learner.findAll("step0/upDown").isEmpty());

    // Three steps are done here, so repeating step 0 must neither add to the progress nor take it
    // back.
    openChartAt(3);
    open("step0", "singleBtnOne");
    back();
    EXPECT_EQ(savedStates(), "###>... s...... s...... s........ s....");
}

TEST_F(Activities, TheOverlayShowsOnlyWhileAFileIsNew)
{
    openChartAt(1);
    choose("step1", "doubleBtnOne");
    // Between 1.7 and 1.9 seconds after the tap the overlay must go. On the second opening the
    // file is no longer new, and the kana show after 0.4 seconds without it.
    learner.wait(1700ms);
    EXPECT_TRUE(learner.sees("loading"));
    learner.wait(200ms);
    EXPECT_FALSE(learner.sees("loading"));
    back();

    choose("step1", "doubleBtnOne");
    learner.wait(400ms);
    EXPECT_TRUE(learner.sees("kana0") && !learner.sees("loading"));
    EXPECT_TRUE(learner.sees("cover"));
    learner.wait(1s);
    EXPECT_FALSE(learner.sees("cover"));
}

TEST_F(Activities, TheOverlaysSayingSpansTheScreenWithinItsMarginsJustBelowItsTitle)
{
    using namespace support::screens;
    for (const QSize screen : {smallPhone, tallPhone, tablet}) {
        for (const char* language : {"en", "idn", "vi"}) {
            SCOPED_TRACE(QString("%1 on %2 px").arg(language).arg(screen.width()).toStdString());
            // The screen and language are set before the group is shown, as its layout is measured
            // only once per round.
            device.system.about.screen = screen;
            startIn(language);
            show<ProgressGroup>().show();
            learner.wait(400ms);
            const QQuickItem& saying = learner.find("loading/cnSub");
            const QRectF box = support::scene::rectOf(&saying);
            const QRectF title = support::scene::rectOf(&learner.find("loading/frSub"));
            const qreal dp = toolkit::Stage::dp();
            const qreal margin = 16 * dp;
            // The column is centred on whole pixels.
            constexpr qreal pixel = 1;
            EXPECT_EQ(saying.property("lineCount").toInt(), 1);
            EXPECT_FALSE(support::scene::isShrunk(&saying));
            EXPECT_NEAR(box.left(), margin, pixel);
            // The saying fills the width between the margins: with dp 1 on a 400 pixel screen it
            // runs from 16 to 384.
            EXPECT_NEAR(box.right(), screen.width() - margin, pixel);
            EXPECT_NEAR(box.top() - title.bottom(), 8 * dp, pixel);
        }
    }
}

TEST_F(Activities, AnOpeningThatIsGivenUpChangesNothing)
{
    const QString untouched = ">...... s...... s...... s........ s....";
    openChart();
    choose("step0", "singleBtnOne");
    // Short enough that the page is still opening when the learner goes back.
    learner.wait(600ms);
    back();
    EXPECT_TRUE(learner.sees("singleBtnOne"));
    EXPECT_EQ(savedStates(), untouched);

    // The XML breaks off before its end tags, so it cannot be parsed. Even after 30 seconds the
    // overlay stays and has to be closed by hand.
    device.files.replace("XML/kana/227.xml", "<xml><slides>");
    learner.tap("step7");
    learner.wait(30s);
    learner.open("loading/close");
    EXPECT_TRUE(learner.sees("step7"));
    EXPECT_EQ(savedStates(), untouched);
    EXPECT_FALSE(device.storeFile.entries.contains("cnbreakKana5"));
}

TEST_F(Activities, NothingMoreOpensOrCountsWhileAContainerSlides)
{
    openChartAt(1);
    choose("step1", "doubleBtnOne");
    // After 20 ms the container is still sliding in. A second button, a direct call and the back
    // key all arrive now, and only the first choice may take effect.
    learner.wait(20ms);
    learner.tapAt(rectOf("doubleBtnTwo").center());
    // Calls the controller without a tap, so a guard that only blocked touches would not be
    // enough.
    ControlData::getInstance().decideData(*support::builtChart("XML/")[0]->ac[0], BtnType::Learn);
    learner.pressBack();
    learner.wait(3s);
    EXPECT_EQ(learner.findAll("learnKana").size(), 1);

    learner.pressBack();
    learner.wait(100ms);
    // The second press comes while the page slides out. It must not close the tip as well, so the
    // tip's button is still there afterwards.
    back();
    EXPECT_TRUE(learner.sees("doubleBtnOne"));
    EXPECT_EQ(chart().playGroup()->activity(), nullptr);
}

TEST_F(Activities, StudyOpensWordsAndTestsAboveItselfAndChangesNoStep)
{
    openChartAt(3, "ko");
    open("step3", "doubleBtnOne");
    EXPECT_TRUE(learner.reads("た/タ"));

    learner.tap("word1");
    learner.wait(100ms);
    ASSERT_TRUE(learner.sees("morePhonetic/leftBtn"));
    // Both numbers count from zero, so "word1" belongs to the entry at index 1.
    EXPECT_THAT(device.speaker.playing(), testing::ElementsAre(DownLoad::getInstance().wordAc->at(1)->mp3));
    learner.pressBack();
    EXPECT_TRUE(device.speaker.isSilent());

    for (const auto& [button, type] :
         {std::pair("examOne", ExamType::Kana), {"examTwo", ExamType::WriteKana}}) {
        learner.open(button);
        EXPECT_EQ(ExamAs::getInstance().startExamType(), type);
        examinee.finish();
        back();
        // Seeing the kana again shows that the test closed onto the study page and not onto the
        // chart.
        EXPECT_TRUE(learner.sees("kana0"));
    }
    back();
    EXPECT_TRUE(learner.sees("doubleBtnTwo"));
    EXPECT_EQ(savedStates(), "###>.. s...... s..... s....... s....");
}

TEST_F(Activities, OnlyAFlawlessGameCompletesItsRow)
{
    openChartAt(2);
    open("step2", "doubleBtnTwo");
    // Even when the lost game is left by its own continue button, step 2 stays the one to take.
    match_game::lose(learner);
    learner.open("continueLearn");
    EXPECT_EQ(savedStates(), "##>.... s...... s...... s........ s....");

    open("step2", "doubleBtnTwo");
    match_game::start(learner);
    EXPECT_EQ(match_game::tilesByKana(learner).size(), 10);
    match_game::win(learner);
    learner.open("continueLearn");
    EXPECT_EQ(savedStates(), "###>... s...... s...... s........ s....");
    EXPECT_TRUE(device.storeFile.entries.contains("kanaGame1score"));

    // Going back from a game that was never played out leaves step 3 open.
    open("step3", "doubleBtnTwo");
    back();
    EXPECT_EQ(savedStates(), "###>... s...... s...... s........ s....");
}

// The second round fails if the win in the first language is taken as already earned in the
// second.
TEST_F(Activities, ARowWonInOneLanguageCanStillBeWonInAnother)
{
    for (const char* language : {"cn", "fr"}) {
        openChartAt(1, language);
        open("step1", "doubleBtnTwo");
        match_game::win(learner);
        learner.open("continueLearn");
        EXPECT_EQ(savedStates(), "##>.... s...... s...... s........ s....") << language;
    }
}

TEST_F(Activities, AChapterTestWinsATrophyWhoseRankOnlyImproves)
{
    openChartAt(6);
    // A flawless run of the first button's test leaves the step open; only the second button's
    // test can win the trophy, and twelve mistakes are too many for it.
    sitTest("step6", "doubleBtnOne", 0);
    EXPECT_EQ(ExamAs::getInstance().startExamType(), ExamType::KanaWriteExam);
    sitTest("step6", "doubleBtnTwo", 12);
    EXPECT_EQ(savedStates(), "######> s...... s...... s........ s....");

    // One mistake still passes, with rank 2, and turns the next part's skip into a start.
    sitTest("step6", "doubleBtnTwo", 1);
    EXPECT_EQ(savedStates(), "####### >...... s...... s........ s....");
    EXPECT_EQ(learner.textOf("step6"), "2");
    EXPECT_EQ(learner.textOf("step7/upDown"), "开始");
    EXPECT_TRUE(isAwake(0));
    const qreal leftAt = position();
    EXPECT_GT(leftAt, 0);

    // The order matters: the flawless run lifts the rank to 1, and the run with one mistake after
    // it must not lower it to 2 again.
    for (const int mistakes : {0, 1}) {
        sitTest("step6", "doubleBtnTwo", mistakes);
        EXPECT_EQ(learner.textOf("step6"), "1");
    }
    openChart();
    EXPECT_EQ(learner.textOf("step6"), "1");
    EXPECT_TRUE(isAwake(0));
    EXPECT_EQ(position(), leftAt);
}

TEST_F(Activities, APassedChallengeCoversEverythingBeforeItAndSurvivesARestart)
{
    // Each skip step is the first of the third part. Korean has six steps in its first part and
    // Chinese seven, so the numbers differ by one.
    const std::tuple<QString, QString, QString> cases[]{
        {"cn", "step14", "####### ####### >...... s........ s...."},
        {"ko", "step13", "###### ####### >..... s....... s...."},
    };
    for (const auto& [language, skipStep, passed] : cases) {
        openChart(language);
        const QString untouched = savedStates();
        learner.tap(skipStep);
        learner.wait(3s);
        learner.open("breakTip/leave");
        // Three mistakes fail a challenge and two pass it. Leaving the prompt or failing must keep
        // the chart as it was.
        takeChallenge(skipStep, 3);
        EXPECT_EQ(savedStates(), untouched);

        takeChallenge(skipStep, 2);
        // The first round checks the chart as the challenge left it, the second the chart opened
        // anew.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(savedStates(), passed);
            EXPECT_TRUE(isAwake(0) && isAwake(1) && !isAwake(2));
            EXPECT_EQ(learner.findAll("edward").size(), 2);
            // The part just reached lies in the middle of the road, to within a pixel.
            EXPECT_NEAR(rectOf("part2").center().y(), rectOf("roadSlide").center().y(), 1);
            openChart(language);
        }
    }
}

TEST_F(Activities, AFinishedChartRemembersWhereTheLearnerLastWas)
{
    openChartAt(34);
    sitTest("step34", "doubleBtnTwo", 0);
    EXPECT_EQ(savedStates(), "####### ####### ####### ######### #####");
    EXPECT_TRUE(isAwake(4));

    // With every step done there is none left to start, so the place stored on leaving step 9 is
    // the one to come back to.
    open("step9", "doubleBtnOne");
    back();
    EXPECT_EQ(saved<qreal>("vPosition"), position());
}

} // namespace
} // namespace kana_chart
