/*
 * Follows a learner through the recording tab: a line is played, the learner holds the button to
 * speak, and the take is stored and played back at once. The tests step through lines, hold the
 * button for exact spans of simulated time, and compare the bars, the speaker and the saved take.
 * A take belongs to one line of one lesson, and a failed attempt must leave the stored one as it
 * was.
 */
#include "lesson_test.h"

namespace lessons {
namespace {

class Shadowing : public LessonTest {
protected:
    // Starts the app anew, so a second call within a test also serves as a restart. It returns
    // just after the first line has begun to sound.
    void openRecorder(int lesson = 1)
    {
        startIn("cn");
        openLesson(lesson);
        learner.tap("tabBar/record");
        moment();
    }

    void hold(platform::Duration span)
    {
        learner.press("recordBtn");
        learner.wait(span);
        learner.release();
    }

    // Looked up on each call, so it follows the view across a restart.
    RecordProgressGroup& bars() { return *view<ClassView>().record()->progressGroup(); }
    bool offersOwnVoice() { return learner.sees("recordProgressGroup"); }
    std::optional<Recording> firstRecording() { return saved<Recording>("272recordObj0_0"); }
};

TEST_F(Shadowing, StepsThroughTheLinesOfAllPages)
{
    openRecorder();
    EXPECT_EQ(learner.textOf("subLabel"), "ichi\nいち");
    EXPECT_FALSE(learner.sees("preRecord"));
    EXPECT_FALSE(offersOwnVoice());
    learner.wait(300ms);
    EXPECT_TRUE(bars().isMusicPlaying());
    EXPECT_THAT(bars().playNum(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    waitForSilence();
    EXPECT_EQ(bars().playNum(), 1);
    EXPECT_FALSE(bars().isMusicPlaying());

    const auto picture = [&] {
        return learner.find("pictureGroup").property("path").toString().section('/', -1);
    };
    learner.tap("messageBtn");
    EXPECT_TRUE(learner.sees("playOverGroup"));
    // The step away from the first line also closes the end panel. The second step crosses to the
    // next page, where the last line offers no further step.
    learner.tap("nextRecord");
    EXPECT_FALSE(learner.sees("playOverGroup"));
    learner.tap("nextRecord");
    moment();
    EXPECT_EQ(sound(), "sound/2-1");
    EXPECT_EQ(picture(), "01-02.jpg");
    EXPECT_FALSE(learner.sees("nextRecord"));

    learner.tap("preRecord");
    moment();
    EXPECT_EQ(sound(), "sound/1-2");
    EXPECT_EQ(picture(), "01-01.jpg");

    // Leaving the tab forgets the position, and the steps begin again at the first line.
    learner.tap("tabBar/learn");
    learner.tap("tabBar/record");
    EXPECT_EQ(learner.textOf("subLabel"), "ichi\nいち");
}

TEST_F(Shadowing, ATakeIsStoredAndPlayedAtOnce)
{
    openRecorder();
    learner.press("recordBtn");
    EXPECT_EQ(sound(), "");
    // Length is counted in whole tenths of a second: 2520 ms gives 25, and the last 20 ms are
    // dropped. The bytes match, 2.5 s of 44100 floats.
    learner.wait(2520ms);
    learner.release();

    EXPECT_FALSE(device.microphone.isOpen());
    EXPECT_EQ(firstRecording()->times, 25);
    EXPECT_EQ(firstRecording()->recordByte.size(), qsizetype(2.5 * 44100 * sizeof(float)));
    EXPECT_EQ(sound(), "recording");
    learner.wait(2400ms);
    // After 2.4 s, 24 of the 25 tenths have been played; the last 100 ms finish the take.
    EXPECT_DOUBLE_EQ(bars().recordNum(), 24.0 / 25);
    EXPECT_TRUE(bars().isRecordPlaying());
    learner.wait(100ms);
    EXPECT_FALSE(bars().isRecordPlaying());

    // Each tap acts on what the one before left sounding: the take starts, the line takes over
    // from it, and a second tap on the line silences it.
    for (const auto& [toggle, heard] : {std::pair{"recordProgressGroup/toggle", "recording"},
                                        {"music/toggle", "sound/1-1"},
                                        {"music/toggle", ""}}) {
        learner.tap(toggle);
        moment();
        EXPECT_EQ(sound(), heard);
    }
}

TEST_F(Shadowing, ATakeIsThereAfterARestartButOnlyOnItsOwnLineOfItsOwnLesson)
{
    openRecorder();
    hold(1s);
    learner.tap("nextRecord");
    EXPECT_FALSE(offersOwnVoice());

    openRecorder(2);
    EXPECT_FALSE(offersOwnVoice());

    openRecorder(1);
    // The bar is already full on arrival, before anything has been played.
    EXPECT_EQ(bars().recordNum(), 1);
    learner.tap("recordProgressGroup/toggle");
    EXPECT_EQ(sound(), "recording");
    EXPECT_EQ(device.speaker.lastSound.length(), 1s);
}

TEST_F(Shadowing, SlidingOffEndsTheTakeOnce)
{
    openRecorder();
    learner.press("recordBtn");
    learner.wait(1s);
    // Moves the finger off the button while still pressing. That ends the take and plays it, so
    // the later release must not end it a second time.
    learner.moveBy({0, -200});
    EXPECT_EQ(sound(), "recording");
    learner.wait(500ms);
    learner.release();
    EXPECT_EQ(soundsPlayed().count("recording"), 1);
}

TEST_F(Shadowing, ATakeThatIsTooShortUnheardOrCutOffLeavesTheStoredOne)
{
    openRecorder();
    hold(1s);
    device.speaker.played.clear();

    // Shorter than one tenth of a second, so no whole unit is recorded.
    hold(90ms);
    learner.tap("recordProgressGroup/toggle");
    EXPECT_FALSE(bars().isRecordPlaying());

    device.microphone.permitted = false;
    hold(500ms);
    EXPECT_EQ(device.microphone.timesAsked, 1);
    // Permission arrives after the finger has been lifted and must not start a take late.
    device.microphone.grant();

    learner.press("recordBtn");
    learner.wait(500ms);
    // Leaves while the button is still held, which cuts the take off; the release that follows has
    // nothing left to end.
    back();
    learner.release();

    EXPECT_FALSE(device.microphone.isOpen());
    EXPECT_THAT(soundsPlayed(), IsEmpty());
    // Still the ten tenths of the first one-second take.
    EXPECT_EQ(firstRecording()->times, 10);
}

} // namespace
} // namespace lessons
