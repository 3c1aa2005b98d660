/*
 * Plays a learner on the kana chart of the running app: the road of steps, the tip that opens at a
 * step, and the chart as the first view of the app. Progress is put into the store under the
 * language and "kanaAc" before the app starts, and the scroll position under "vPosition", because
 * the chart takes both up when it opens. Steps are numbered through all parts; the chart for cn
 * has 7, 7, 7, 9 and 5 of them, step0 to step34.
 */
#include "kana_chart/chart_test.h"

namespace kana_chart {
namespace {

using testing::ElementsAre;

using Road = ChartTest;

TEST_F(Road, IsBuiltOnceAndShowsWhatWasStored)
{
    openChart();
    EXPECT_EQ(savedStates(), ">...... s...... s...... s........ s....");
    EXPECT_EQ(learner.textOf("step0"), "开始");
    EXPECT_EQ(learner.textOf("step7/upDown"), "跳级到这里");
    EXPECT_NEAR(rectOf("part0").height(), 0.939 * 896, 0.01);
    EXPECT_FALSE(isAwake(0));

    // Steps 0 to 14 are done, which completes the first two parts and wakes their mascots. With
    // kanaHome.xml hidden, the road can only come from this stored chart.
    const Chart stored = support::chartAt("XML/", 15);
    stored[0]->ac.last()->level = 2;
    keep("cnkanaAc", stored);
    device.files.hide("XML/kanaHome.xml");
    openChart();
    EXPECT_EQ(learner.textOf("step6/edward"), "2");
    EXPECT_EQ(learner.textOf("step13/edward"), "");
    EXPECT_TRUE(learner.findAll("step6/topBtn").isEmpty());
    EXPECT_EQ(colorOf("step8/upperDisc"), QColor(0x237ED7));
    EXPECT_EQ(colorOf("step15/upperDisc"), QColor(0xE5E5E5));
    EXPECT_TRUE(isAwake(0) && isAwake(1) && !isAwake(2));
    // One label is at step15, where the learner stands, and the other two are at the first steps
    // of the last two parts, which can still be skipped to.
    EXPECT_EQ(learner.findAll("upDown").size(), 3);
}

TEST_F(Road, ABrokenChartFileLeavesAnEmptyRoadAndAWayBack)
{
    for (const QByteArray broken : {"<xml><Asset", "<xml/>"}) {
        device.files.replace("XML/kanaHome.xml", broken);
        openChart();
        EXPECT_TRUE(learner.findAll("step0").isEmpty());
        EXPECT_FALSE(device.storeFile.entries.contains("cnkanaAc"));
        learner.open("backBtn");
        EXPECT_TRUE(learner.sees("tile0"));
    }
}

TEST_F(Road, AStoredChartWithoutStepsIsBuiltAgain)
{
    keep("cnkanaAc", Chart());
    openChart();
    EXPECT_TRUE(learner.sees("step0"));
}

TEST_F(Road, ShortPartsAndUnknownStepsDoNoHarmAndTheMascotsComeRoundAgain)
{
    const QByteArray row = R"(<navigatorClass type="1"/>)";
    const QByteArray part = R"(<Asset type="1">)" + row.repeated(3) + "</Asset>";
    // This gives seven parts: one with a single step of type 9, one that is empty, and five with
    // three steps each.
    device.files.replace("XML/kanaHome.xml", R"(<xml><Asset type="1"><navigatorClass type="9"/></Asset>
        <Asset type="1"/>)" + part.repeated(5) + "</xml>");
    openChart();

    learner.open("step0");
    EXPECT_FALSE(learner.sees("showTip") || learner.sees("playGroup"));
    EXPECT_TRUE(learner.findAll("part0/mascot").isEmpty());
    EXPECT_EQ(learner.find("part5/mascot/picture").property("path"), "Asset/HomeAsset/dogBlack.jpg");
    EXPECT_EQ(learner.find("part6/mascot/picture").property("path"), "Asset/HomeAsset/elephantBlack.jpg");
}

TEST_F(Road, ADragFromAStepScrollsWithMomentumAndTheHeaderFollows)
{
    openChart();
    learner.open("step0");
    learner.drag("step5", {0, -500});
    // The finger has left the screen here, so whatever the position gains during the wait comes
    // from momentum.
    const qreal atRelease = position();
    learner.wait(5s);

    EXPECT_FALSE(learner.sees("showTip"));
    EXPECT_GT(position(), atRelease + 100);
    const auto* part = chart().roadSlide()->roadGroup()->getColor(position());
    EXPECT_GT(part->y(), 0);
    EXPECT_EQ(colorOf("chartBar"), part->topColor());
}

TEST_F(Road, OpensWhereItWasLeftInTheColoursOfThatPart)
{
    // The first two parts have seven steps each and are 0.939 * 896 high, so the third begins at
    // about 1682.7. One unit to either side of that line decides which part colours the header.
    const qreal thirdTop = 2 * (0.339 + 0.1 * 6) * 896;
    for (const auto& [stored, color] : {std::pair(thirdTop - 1, 0x237ED7), {thirdTop + 1, 0x61CB4F}}) {
        keep("vPosition", stored);
        openChart();
        EXPECT_DOUBLE_EQ(position(), stored);
        EXPECT_EQ(colorOf("chartBar"), QColor(color));
    }

    // Far beyond the end of the road, so the position has to be limited until the road's end meets
    // the bottom of the screen.
    keep("vPosition", 1e9);
    openChart("ko");
    EXPECT_NEAR(rectOf("roadEnd").bottom(), 896, 1);
}

TEST_F(Road, OnlyALabelInSightBobs)
{
    // With steps 0 to 29 done, the learner stands at the first step of the last part. No part is
    // left to skip to, so step30 has the only label, and it is out of sight until find() brings it
    // in.
    openChartAt(30);
    EXPECT_FALSE(device.clock.isAnimating());
    learner.find("step30");
    learner.settle();
    EXPECT_TRUE(device.clock.isAnimating());
}

using StepTip = ChartTest;

TEST_F(StepTip, ShowsAndHidesWithTapsTheBareRoadAndTheBackKey)
{
    openChart();
    for (const bool shows : {true, false, true}) {
        learner.open("step0");
        EXPECT_EQ(learner.sees("showTip"), shows);
    }
    learner.tapAt({30, 250});
    learner.settle();
    EXPECT_FALSE(learner.sees("showTip"));

    learner.open("part0/mascot");
    EXPECT_EQ(learner.textOf("showTip"), "完成以下任务点亮吉祥物\n完成本章节所有内容");
    EXPECT_NEAR(rectOf("doList").height(), 0.096 * 414, 1);
    // The mascot is tapped before the closing tip has settled, and the tip must open again.
    learner.pressBack();
    learner.tap("part0/mascot");
    learner.settle();
    EXPECT_TRUE(learner.sees("showTip"));

    back();
    EXPECT_TRUE(learner.sees("step0") && !learner.sees("showTip"));
    back();
    EXPECT_TRUE(learner.sees("tile0"));
}

TEST_F(StepTip, NamesTheActivitiesOfItsStepAndLocksThoseAhead)
{
    // Step 8 is next, so step1 and step6 are done and step9 is still ahead. The tip of step9
    // therefore asks for the earlier steps first, and tapping its button starts nothing. The first
    // part is complete, so its mascot has no tip left to show.
    openChartAt(8);
    const std::pair<QString, QString> cases[]{
        {"step1", "あ、い、う、え、お\nア、イ、ウ、エ、オ\n开始学习\n游戏闯关"},
        {"step6", "本章试卷\n挑战本课考试获取奖杯\n手写练习\n开始挑战"},
        {"step9", "や、ゆ、よ\n*请先点亮前面按钮*\n开始学习\n游戏闯关"},
    };
    for (const auto& [step, texts] : cases) {
        learner.open(step);
        EXPECT_EQ(learner.textOf("showTip"), texts);
        EXPECT_EQ(colorOf("tipFrame"), colorOf("showTip")) << step.toStdString();
    }

    EXPECT_EQ(colorOf("showTip"), QColor(0xF7F7F7));
    EXPECT_FALSE(learner.sees("playAll"));
    learner.tapAt(rectOf("doubleBtnOne").center());
    learner.settle();
    EXPECT_TRUE(learner.sees("showTip") && !learner.sees("playGroup"));

    back();
    learner.open("part0/mascot");
    EXPECT_FALSE(learner.sees("showTip"));
}

TEST_F(StepTip, StaysOnScreenBeneathItsStepEvenAtTheEndOfTheRoad)
{
    for (const QSize screen :
         {support::screens::tallPhone, support::screens::smallPhone, support::screens::tablet}) {
        device.system.about.screen = screen;
        openChart();
        learner.find("step34");
        // Leaves the step's lower edge 5 above the bottom of the screen, with no room for a tip
        // beneath it. Opening the tip must move the road further. On a screen of 400 by 800 the
        // tip would end at 696 - 40 = 656 and be 164 high.
        chart().roadSlide()->jumpTo(position() + rectOf("step34").bottom() - screen.height() + 5);
        learner.open("step34");

        EXPECT_NEAR(rectOf("showTip").bottom(), 0.87 * screen.height() - 0.1 * screen.width(), 1);
        EXPECT_NEAR(rectOf("showTip").height(), 0.41 * screen.width(), 1);
        EXPECT_NEAR(rectOf("showTip").top() - rectOf("step34").bottom(), 20, 2);
    }
}

TEST_F(StepTip, PlaysAllKanaOfARowOrATestUntilItCloses)
{
    openChartAt(14);
    learner.open("step9");
    learner.tap("playAll");
    learner.wait(10s);
    EXPECT_THAT(device.speaker.played,
                ElementsAre("Asset/kana/sound/ya.mp3", "Asset/kana/sound/yu.mp3", "Asset/kana/sound/yo.mp3"));

    back();
    device.speaker.played.clear();
    learner.open("step13");
    learner.tap("playAll");
    learner.wait(10ms);
    EXPECT_FALSE(learner.sees("loading"));
    learner.wait(60s);
    // The test at step13 covers the whole second part, 21 kana, where the row at step9 had three.
    EXPECT_EQ(device.speaker.played.size(), 21);

    learner.tap("playAll");
    learner.wait(100ms);
    EXPECT_FALSE(device.speaker.isSilent());
    learner.pressBack();
    learner.wait(200ms);
    EXPECT_TRUE(device.speaker.isSilent());
}

class KanaOnly : public ChartTest {
protected:
    void choose(const QString& row)
    {
        learner.tap("langueBtn");
        learner.tap(row);
        learner.open("sureBtn");
    }
};

TEST_F(KanaOnly, TheChartIsTheFirstViewWithItsOwnMenuAndExitDialog)
{
    startIn("vi");
    EXPECT_FALSE(learner.sees("backBtn"));
    learner.open("slid");
    learner.tap("backQuestion");
    // Each back() takes away the layer just checked, until the bare chart answers with the exit
    // dialog. The last back() comes after the second step0 and opens that dialog again for the
    // confirmation below.
    for (const QString layer : {"feeBack", "slideBar", "step0", "exitGroup", "step0"}) {
        EXPECT_TRUE(learner.sees(layer)) << layer;
        back();
    }
    learner.tap("exitGroup/confirm");
    EXPECT_TRUE(device.system.hasEnded);
}

TEST_F(KanaOnly, AChangeOfLanguageInItsMenuReplacesTheChart)
{
    keep("cnkanaAc", support::chartAt("XML/", 3));
    openChartAt(1, "vi");
    learner.open("step0");
    learner.open("slid");
    choose("language0");
    learner.tap("close");
    back();

    EXPECT_EQ(learner.textOf("chartBar"), "五十音图");
    // The stored chart for cn is shown, open at step3, and not the vi chart that was on screen. A
    // single step34 proves that the old road is gone.
    EXPECT_EQ(learner.textOf("step3/upDown"), "开始");
    EXPECT_EQ(learner.findAll("step34").size(), 1);
    EXPECT_FALSE(learner.sees("showTip"));
}

TEST_F(KanaOnly, ChoosingItOnTheHomeViewLeadsToAChartThatIsNeverLeft)
{
    startIn("cn");
    learner.open("menu");
    choose("language5");

    // This language builds its own chart, with parts of 6, 7, 6, 8 and 5 steps.
    EXPECT_EQ(savedStates(), ">..... s...... s..... s....... s....");
    EXPECT_TRUE(learner.sees("step0") && learner.sees("slid"));
    back();
    EXPECT_TRUE(learner.sees("kanaChart/exitGroup"));
}

} // namespace
} // namespace kana_chart
