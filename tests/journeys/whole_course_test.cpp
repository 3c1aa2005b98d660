// From the first start to the end of the course, on the fake device, with the real looks and the built
// content.

#include "exercises/exercise.h"
#include "lessons/store/down_load.h"
#include "support/app_test.h"
#include "support/chart_progress.h"
#include "support/chip_tapping.h"
#include "support/examinee.h"
#include "support/match_game.h"

namespace journeys {
namespace {

using namespace std::chrono_literals;
using kana_chart::Chart;
using kana_chart::ChartStep;
using shell::Config;

// The parameter is the device's language, so each test walks the course once per language.
class WholeCourse : public support::AppTest, public testing::WithParamInterface<const char*> {
protected:
    // The language has to be set before start(), and the agreement comes first. The language page
    // is confirmed only if it is shown.
    void SetUp() override
    {
        device.system.about.language = GetParam();
        start();
        learner.open("agreementPrompt/sureBtn");
        if (learner.sees("langueView"))
            learner.open("sureBtn");
    }
    void TearDown() override { EXPECT_THAT(device.files.pathsMissed, testing::IsEmpty()); }

    // Clipped texts are looked for before the press, so each page left through here is checked
    // while it is still on screen.
    void back()
    {
        EXPECT_THAT(learner.clippedTexts(), testing::IsEmpty());
        learner.pressBack();
        learner.settle();
    }
    // Reads the stored chart, not the one on screen. The key begins with the current language, so
    // each language has its own chart.
    Chart savedChart() { return saved<Chart>(Config::localLanguage + "kanaAc").value(); }

    void begin(const ChartStep& step, const QString& button)
    {
        // A tip may still be open from the step's first activity, as when studyAndPlay() comes
        // back from studying; its button is then used directly.
        if (!learner.sees(button))
            learner.open("step" + QString::number(step.btnNum));
        learner.open(button);
        learner.wait(2s);
    }

    void studyAndPlay(const ChartStep& step)
    {
        begin(step, "doubleBtnOne");
        // The kana are numbered without gaps, so the first number not on the page ends the loop.
        for (int index = 0; learner.sees("kana" + QString::number(index)); ++index) {
            learner.tap("kana" + QString::number(index));
            learner.wait(100ms);
            EXPECT_FALSE(device.speaker.isSilent());
            EXPECT_THAT(learner.clippedTexts(), testing::IsEmpty());
        }
        back();
        begin(step, "doubleBtnTwo");
        support::match_game::win(learner);
        back();
    }

    void take(const ChartStep& step)
    {
        SCOPED_TRACE(step.title.toStdString());
        // Returns early because studyAndPlay() goes back by itself after each activity; the shared
        // back() below would be one press too many.
        if (step.type == kana_chart::StepType::Book)
            return studyAndPlay(step);
        if (step.type == kana_chart::StepType::Exam) {
            begin(step, "doubleBtnTwo");
            support::Examinee(learner).finish();
        } else {
            begin(step, "singleBtnOne");
        }
        back();
    }

    // Waits in steps of four seconds until the replay button appears, then compares everything
    // played with the lesson's lines, in order.
    void listenToTheEnd(const lessons::Lesson& lesson)
    {
        QStringList lines;
        for (const records::LessonLine& line : lesson.allSubArray)
            lines.append(line.mp3);
        while (!learner.sees("replay")) {
            // The two ASSERTs also end the waiting: too many sounds or a missed file stops the
            // loop instead of letting it run on.
            ASSERT_LE(device.speaker.played.size(), lines.size());
            ASSERT_THAT(device.files.pathsMissed, testing::IsEmpty());
            EXPECT_THAT(learner.clippedTexts(), testing::IsEmpty());
            learner.wait(4s);
        }
        EXPECT_EQ(device.speaker.played, lines);
    }

    void doTheExercises(const lessons::Lesson& lesson)
    {
        learner.open("tabBar/list");
        const QList<exercises::Exercise> run = exercises::exercisesOf(lesson.allSubArray);
        for (qsizetype index = 0; index < run.size(); ++index) {
            // The same button first checks an answer and then moves to the next exercise, so the
            // first exercise needs no extra press.
            if (index > 0)
                learner.open("sureBtn");
            tapChips(learner, "arrayGroup", run[index].listAc);
            learner.tap("sureBtn");
            EXPECT_THAT(learner.clippedTexts(), testing::IsEmpty());
        }
        EXPECT_GE(run.size(), 6);
        // Every answer given was the right one, so the count of right answers must equal the
        // number of exercises.
        EXPECT_EQ(learner.textOf("rightLabel").toInt(), run.size());
    }
};

TEST_P(WholeCourse, TheRoadLeadsToTheLastTrophy)
{
    learner.open("tile0");
    // This copy serves only as the list of steps to take. It does not follow the progress made in
    // the loop, so the chart is read again below.
    for (const Chart chart = savedChart(); const auto& part : chart) {
        for (const auto& step : std::as_const(part->ac))
            take(*step);
    }
    EXPECT_GE(device.speaker.played.filter("kana/sound/").size(), 104);

    // After a restart the trophies and levels can only come from what was stored.
    restart();
    learner.open("tile0");
    EXPECT_EQ(learner.textOf("part4/edward"), "1");
    for (const Chart chart = savedChart(); const auto& part : chart) {
        EXPECT_TRUE(part->taskFinish);
        // The last step of a part is its test, and 1 is the best rank.
        EXPECT_EQ(part->ac.last()->level, 1);
    }
}

TEST_P(WholeCourse, EveryLessonIsHeardAndPractised)
{
    for (int number = 1; number <= 36; ++number) {
        SCOPED_TRACE(number);
        const QString tile = "tile" + QString::number(number);
        // Cleared before the lesson is opened, because listenToTheEnd() compares the whole list of
        // played sounds with this lesson alone.
        device.speaker.played.clear();
        learner.scrollTo("homePageList", tile);
        learner.tap(tile);
        learner.waitFor("tabBar");
        listenToTheEnd(lessons::DownLoad::getInstance().lesson());
        doTheExercises(lessons::DownLoad::getInstance().lesson());
        back();
    }
    EXPECT_EQ(saved<QList<unsigned>>(Config::localLanguage + "haveDownArray").value().size(), 36);
}

// Test names allow no hyphen, so only the first two letters are used: "zh-CN" becomes "zh".
INSTANTIATE_TEST_SUITE_P(In, WholeCourse, testing::Values("zh-CN", "en"),
                         [](const auto& info) { return std::string(info.param, 2); });

} // namespace
} // namespace journeys
