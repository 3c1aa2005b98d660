/*
 * Checks the lesson player over simulated time: which line sounds, how long the pauses last, and
 * what the rows, buttons and pictures show meanwhile. Tests open a lesson, touch controls, and let
 * the clock run until a sound or a state is reached. The recurring question is who holds the
 * sound, since pausing, tapping a line, changing tabs, opening the video and leaving the lesson
 * all take it over or give it back. The last test checks the size of the picture area by itself.
 */
#include "lesson_test.h"

#include "lessons/player/picture_area.h"

#include <QAccessible>

namespace lessons {
namespace {

class Player : public LessonTest {
protected:
    // Rows belong to the page on screen, so row 0 is a different line after a page turn.
    QString row(int index) { return learner.textOf("subGroup/row" + QString::number(index)); }
    int selectedRow() { return player().subGroup()->selectedIndex(); }
    bool showsPaused() { return player().controlBtn()->isStop(); }
    /// As a screen reader tells it.
    bool isChosen(const QString& mode)
    {
        // Asks the accessibility interface instead of the control's own property, so `mode` has to
        // name an item that has such an interface.
        return QAccessible::queryAccessibleInterface(&learner.find(mode))->state().selected;
    }

    /// How long it takes until `condition` holds, to 10 ms.
    int millisecondsUntil(const std::function<bool()>& condition)
    {
        int span = 0;
        for (; span < 20'000 && !condition(); span += 10)
            device.clock.advance(10ms);
        return span;
    }

    // Lets the current sound run out first without counting it, so the result is the length of the
    // pause alone.
    int silenceUntil(const std::function<bool()>& condition)
    {
        millisecondsUntil([&] { return sound().isEmpty(); });
        return millisecondsUntil(condition);
    }
};

// Pins down the pauses: 0.7 s before the first line, 1 s between lines of a page, 1.4 s across a
// page turn and 3 s before the end panel.
TEST_F(Player, PlaysEveryLineWithItsPausesUpToTheEndPanel)
{
    openFirstLesson();
    const auto isHeard = [&] { return !sound().isEmpty(); };
    // The first of two pages, so 1 / 2; after the page turn it becomes 1.
    EXPECT_EQ(player().progressGroup()->progressRect(), 0.5);
    EXPECT_NEAR(millisecondsUntil(isHeard), 700, 60);
    EXPECT_NEAR(silenceUntil(isHeard), 1000, 20);
    EXPECT_EQ(selectedRow(), 1);

    EXPECT_NEAR(silenceUntil(isHeard), 1400, 50);
    EXPECT_EQ(row(0), "さん\nsan\n三");
    EXPECT_THAT(learner.find("image2").property("path").toString().toStdString(), EndsWith("01-02.jpg"));
    EXPECT_EQ(player().progressGroup()->progressRect(), 1);

    EXPECT_NEAR(silenceUntil([&] { return player().playOverGroup()->isVisible(); }), 3000, 20);
    EXPECT_THAT(soundsPlayed(), ElementsAre("sound/1-1", "sound/1-2", "sound/2-1"));
    EXPECT_TRUE(showsPaused());
    EXPECT_THAT(learner.findAll("row0"), IsEmpty());

    // Closing the end panel goes back to the last page, paused and silent. Playing from there
    // repeats the last line and reaches the panel again, where replay starts from the first line.
    learner.open("playOverGroup/close");
    EXPECT_EQ(row(0), "さん\nsan\n三");
    EXPECT_EQ(sound(), "");
    learner.tap("play");
    waitToHear("sound/2-1");
    learner.waitFor("replay");
    learner.tap("replay");
    waitToHear("sound/1-1");
    EXPECT_FALSE(showsPaused());
}

TEST_F(Player, PausesBeforeDuringAndAfterALine)
{
    openFirstLesson();
    // Before the first line, during it, and after it has ended. Each round ends with 1-1 sounding
    // again, which is the state the next one starts from.
    const std::function<void()> moments[] = {[] {}, [&] { waitToHear("sound/1-1"); },
                                             [&] { waitForSilence(); }};
    for (const auto& reach : moments) {
        reach();
        learner.tap("play");
        // Cleared after the pause, so that anything recorded in the next ten seconds would be a
        // sound made while paused.
        device.speaker.played.clear();
        moment();
        EXPECT_EQ(sound(), "");
        learner.wait(10s);
        EXPECT_THAT(soundsPlayed(), IsEmpty());

        learner.tap("play");
        moment();
        // Even a pause taken after the line has ended resumes with that same line, not with the
        // next one.
        EXPECT_EQ(sound(), "sound/1-1");
    }
}

TEST_F(Player, ATappedLinePlaysUnlessPausedOrThePictureMoves)
{
    openFirstLesson();
    learner.tap("row1");
    moment();
    // A second tap on the sounding line starts it again, which is why it is listed twice below.
    learner.tap("row1");
    learner.wait(900ms);
    EXPECT_THAT(soundsPlayed(), ElementsAre("sound/1-2", "sound/1-2"));

    // Pausing silences the tap, but the tapped row still becomes the place where playing resumes.
    learner.tap("play");
    learner.open("row0");
    EXPECT_EQ(sound(), "");
    learner.tap("play");
    moment();
    EXPECT_EQ(sound(), "sound/1-1");

    // While the picture is still moving the tap has to be ignored. Had it counted, row 1 would
    // play; instead the page turn finishes and its first line is heard.
    learner.drag("movePictureGroup", {-120, 0});
    learner.tap("row1");
    moment();
    EXPECT_EQ(sound(), "");
    waitToHear("sound/2-1");
    EXPECT_EQ(selectedRow(), 0);
}

TEST_F(Player, SwipesTurnPagesAndPastTheLastOneEndEvenALoop)
{
    openFirstLesson();
    flipSwitch("localLoop");
    waitToHear("sound/1-2");
    // A positive swipe asks for the page before. There is none here, so the current line goes on
    // undisturbed; -1 turns forward.
    swipe(1);
    EXPECT_EQ(sound(), "sound/1-2");
    swipe(-1);
    EXPECT_EQ(sound(), "sound/2-1");
    swipe(1);
    EXPECT_EQ(sound(), "sound/1-1");

    // Cleared while 1-1 is sounding, so the next three sounds show the loop passing the last page
    // and returning to the first without an end panel.
    device.speaker.played.clear();
    learner.waitUntil([&] { return soundsPlayed().size() == 3; });
    EXPECT_THAT(soundsPlayed(), ElementsAre("sound/1-2", "sound/2-1", "sound/1-1"));

    skipToEnd();
    EXPECT_TRUE(learner.sees("playOverGroup"));
    EXPECT_EQ(sound(), "");
}

TEST_F(Player, SlowLinesComeFromTheServerOrElseAtNormalSpeed)
{
    startIn("cn");
    openLesson(2);
    learner.tap("loop");
    waitToHear("slowSound/1-1");
    // The speaker's record keeps the full address, while sound() gives just its tail, so the
    // server can be checked here alone.
    EXPECT_TRUE(device.speaker.played.last().startsWith(settings.contentServer));

    // Losing the network costs this one line its slow version; the next line is fetched slowly
    // again once the network is back.
    device.http.isOnline = false;
    waitToHear("sound/1-2");
    device.http.isOnline = true;
    waitForSilence();
    // Waits for whichever line comes next, since the speed is what matters here and not the
    // position.
    learner.waitUntil([&] { return !sound().isEmpty(); });
    EXPECT_TRUE(sound().startsWith("slowSound/"));

    // A slow line that fails after the pause must not bring the normal one.
    device.http.isOnline = false;
    learner.tap("row0");
    learner.open("play");
    EXPECT_EQ(sound(), "");
}

TEST_F(Player, SubtitlesFollowTheModeAndTheRomajiSwitch)
{
    openFirstLesson();
    learner.tap("row1");
    learner.tap("play");
    // This line has no romaji, and the row leaves it out altogether, whereas the panel's word rows
    // keep an empty line.
    EXPECT_EQ(row(1), "に\n二");
    // Three taps run through the modes and end on the one the test began with, without moving the
    // selected row.
    for (const QString text : {"一", "いち\nichi", "いち\nichi\n一"}) {
        learner.tap("subBtn");
        EXPECT_EQ(row(0), text);
        EXPECT_EQ(selectedRow(), 1);
    }
    flipSwitch("lmControl");
    EXPECT_EQ(row(0), "一\nいち");
    // Switching back restores the romaji, now with the translation leading the row.
    flipSwitch("lmControl");
    EXPECT_EQ(row(0), "一\nichi\nいち");

    // The choice hides itself after about two seconds. It is still there 1.9 s after the tap and
    // gone at 2.1 s. The 1.9 s before the tap did not count, so a tap starts the time anew.
    player().controlSub()->setVisible(true);
    EXPECT_TRUE(isChosen("cjBtn"));
    learner.wait(1900ms);
    learner.tap("jBtn");
    EXPECT_EQ(row(0), "いち\nichi");
    EXPECT_TRUE(isChosen("jBtn"));
    EXPECT_FALSE(isChosen("cjBtn"));
    learner.wait(1900ms);
    EXPECT_TRUE(learner.sees("jBtn"));
    learner.wait(200ms);
    EXPECT_FALSE(learner.sees("jBtn"));
}

TEST_F(Player, ComingBackToItsTabStartsOverAtNormalSpeedInTheSameSubtitleMode)
{
    openFirstLesson();
    learner.tap("loop");
    learner.tap("subBtn");
    swipe(-1);
    // Tapping the tab that is already open changes nothing: the page and the slow speed stay. The
    // reset comes from really leaving the tab and returning.
    learner.tap("tabBar/learn");
    EXPECT_EQ(sound(), "slowSound/2-1");

    learner.tap("tabBar/record");
    EXPECT_FALSE(learner.sees("keyBtn"));
    learner.open("tabBar/learn");
    EXPECT_EQ(sound(), "sound/1-1");
    EXPECT_EQ(row(0), "一");
    EXPECT_EQ(player().controlBtn()->loop()->btnState(), 0);
}

TEST_F(Player, TheVideoTakesThePlayButtonAndGivesItBack)
{
    openFirstLesson();
    learner.tap("play");
    learner.open("video");
    EXPECT_THAT(device.video.opened, ElementsAre(settings.videoServer + "01-01.flv"));
    // The lesson was paused, but the button now speaks for the running video. From here until the
    // video closes, the same button pauses the video.
    EXPECT_FALSE(showsPaused());
    learner.open("play");
    EXPECT_TRUE(learner.sees("videoStopState"));
    learner.open("videoUi");
    EXPECT_FALSE(showsPaused());

    // A line tapped over the video stops the video and is played once; fifteen seconds later no
    // further line has followed.
    learner.tap("row1");
    learner.wait(15s);
    EXPECT_THAT(soundsPlayed(), ElementsAre("sound/1-2"));
    EXPECT_TRUE(showsPaused());

    back();
    EXPECT_FALSE(device.video.isOpen());
    // Closing the video sets the lesson going from the selected line, although it was paused when
    // the video was opened.
    EXPECT_EQ(sound(), "sound/1-2");
    EXPECT_FALSE(showsPaused());

    learner.open("video");
    learner.tap("tabBar/record");
    learner.wait(10s);
    EXPECT_FALSE(device.video.isOpen());
    // The last sound is the first line as played by the recording tab, so the lesson has not come
    // back behind it.
    EXPECT_EQ(soundsPlayed().last(), "sound/1-1");

    learner.tap("tabBar/learn");
    swipe(-1);
    // On the second page the button opens no video.
    learner.tap("video");
    EXPECT_FALSE(device.video.isOpen());
}

TEST_F(Player, OtherLanguagesHaveNoVideoButton)
{
    openFirstLesson("en");
    EXPECT_FALSE(learner.sees("video"));
    EXPECT_DOUBLE_EQ(learner.find("subBtn").width(), 0.15 * Config::screenWidth());
}

TEST_F(Player, APageWithoutLinesIsShownAndPassed)
{
    // A page with a picture and no lines, placed first and last, so both the start and the end of
    // the lesson have to get past one.
    const QByteArray emptyPage = R"(<slides pictureUrl="/slideShow/image/01-03.jpg"/>)";
    device.files.replace("XML/272.xml", lessonFile(emptyPage + twoPages + emptyPage));
    openFirstLesson();
    learner.waitFor("playOverGroup");
    EXPECT_THAT(soundsPlayed(), ElementsAre("sound/1-1", "sound/1-2", "sound/2-1"));

    learner.tap("tabBar/record");
    // The recording tab also skips the empty first page and starts at the first real line.
    EXPECT_EQ(learner.textOf("subLabel"), "ichi\nいち");
}

TEST_F(Player, TheExercisesAreThoseOfTheLessonOnScreen)
{
    device.files.restore("XML/272.xml");
    openFirstLesson();
    const auto lessonHeardOnListTab = [&] {
        learner.tap("tabBar/list");
        learner.waitUntil([&] { return !sound().isEmpty(); });
        // Takes the fourth part from the end, so a path ending in "272/a/b/c.mp3" gives "272", the
        // lesson that the exercise sound belongs to.
        return device.speaker.played.last().section('/', -4, -4);
    };
    EXPECT_EQ(lessonHeardOnListTab(), "272");
    learner.tap("tabBar/learn");
    EXPECT_EQ(sound(), "");

    skipToEnd();
    learner.tap("next");
    learner.waitFor("notesBtn");
    EXPECT_EQ(lessonHeardOnListTab(), "273");
    learner.pressBack();
    EXPECT_EQ(sound(), "");
    EXPECT_FALSE(isInLesson());
}

TEST_F(Player, BackClosesOneLayerAtATimeAndThenLeavesInSilence)
{
    openFirstLesson();
    learner.tap("video");
    learner.tap("important");
    learner.open("menu");
    learner.tap("backQuestion");
    learner.tap("feeBack/useBtn");
    // The layers are listed from the top down, the reverse of the order they were opened in. One
    // back key has to remove just the topmost, so the next round finds its own layer still
    // showing.
    for (const QString layer : {"showGroup", "feeBack", "slideBar", "messageGroup", "videoUi"}) {
        EXPECT_TRUE(learner.sees(layer)) << layer;
        back();
        EXPECT_FALSE(learner.sees(layer)) << layer;
    }
    EXPECT_EQ(sound(), "sound/1-1");

    learner.tap("back");
    EXPECT_EQ(sound(), "");
    // Gives a line still waiting in its pause time to sound; none may follow after leaving.
    learner.wait(10s);
    EXPECT_TRUE(learner.sees("tile1"));
    EXPECT_THAT(soundsPlayed(), ElementsAre("sound/1-1"));
}

TEST(PictureArea, FollowsTheShapeOfTheScreen)
{
    // On the short screen the height is 585, which is 0.39 of 1500. The taller two are held to a
    // 4:3 shape: 956 by 717 and 960 by 720.
    EXPECT_EQ(pictureAreaOn({1000, 1500}), QSizeF(956, 585));
    EXPECT_EQ(pictureAreaOn({1000, 2150}), QSizeF(956, 717));
    EXPECT_EQ(pictureAreaOn({1000, 3500}), QSizeF(960, 720));
}

} // namespace
} // namespace lessons
