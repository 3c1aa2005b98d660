/*
 * Walks the record-and-compare control through its states, in the study panel and in the overlay
 * with further words. A test opens one of the two and gives follow() a list of steps; a step
 * starts from the state that the one before has left, so their order matters. After a step the
 * pictures, the sound and the microphone are compared together, and for the overlay the control's
 * own state name too. Switches on the fake microphone decide whether a recording may start and
 * whether it catches sound.
 */
#include "kana_study/study/learn_kana.h"
#include "kana_study/study_test.h"
#include "kana_study/words/more_phonetic_group.h"

namespace kana_study {
namespace {

/// A tap, or "end" for waiting until the sound has ended, and what the learner then sees and hears.
struct Step {
    QString tap;
    QString buttons;
    // Left out, it still is compared: the step then expects silence.
    QString sound = {};
    /// Of the overlay's control.
    QString nowState = {};
};

class Compare : public StudyTest {
protected:
    void SetUp() override { startIn("cn"); }

    void openDetail()
    {
        open<LearnKana>("cna225", kana_files::row(rows::a), [] { return false; });
    }
    void openOverlay()
    {
        auto& overlay = open<MorePhoneticGroup>();
        // Shows the words of the row's first kana, starting at index 0, which is why the tests
        // expect the sound of "ashi".
        overlay.setData(*kana_files::row(rows::a)[0]->wordAc, 0);
        overlay.setVisible(true);
        m_overlayControl = overlay.controlPhonetic();
    }

    void follow(const QList<Step>& steps)
    {
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "step " << &step - steps.data());
            if (step.tap == "end")
                waitForSilence();
            else
                learner.tap(step.tap);
            // heard() waits 20 ms before it looks, so the buttons and the microphone below are
            // read after the control has had that time to react.
            EXPECT_EQ(heard().join(' '), step.sound);
            EXPECT_EQ(buttons(), step.buttons);
            // The bars and an open microphone must go together: bars without it would feign a
            // recording, and the reverse would hide one.
            EXPECT_EQ(device.microphone.isOpen(), step.buttons.contains("bars"));
            // Gives the recording half a second of sound before the next step may end it.
            if (device.microphone.isOpen())
                learner.wait(500ms);
            EXPECT_EQ(m_overlayControl ? m_overlayControl->nowState() : QString(), step.nowState);
        }
    }

    const QString kana = soundOf("a");
    const QString word = "Asset/kana/word/ashi.mp3";
    const QString voice = "recording";

private:
    // Null until openOverlay() has run. For the study panel it stays null, and follow() then
    // compares an empty state name.
    RecordGroupControl* m_overlayControl = nullptr;
};

TEST_F(Compare, TheDetailsControlGoesFromEveryStateToEveryOther)
{
    openDetail();
    // While the first recording runs, playRecordBtn does nothing, as there is no earlier one to
    // play; once there is, the same tap ends the new recording and plays it. Ending with
    // recordingBtn plays the recording at once, whereas playBtn and rightGroup end it, keep it and
    // play the kana.
    follow({{"playRecordBtn", "play record noRecord"},
            {"playBtn", "playing record noRecord", kana},
            {"playBtn", "play record noRecord"},
            {"playBtn", "playing record noRecord", kana},
            {"end", "play record noRecord"},
            {"playBtn", "playing record noRecord", kana},
            {"recordBtn", "play bars noRecord"},
            {"playRecordBtn", "play bars noRecord"},
            {"playBtn", "playing record hasRecord", kana},
            {"playRecordBtn", "play record playRecording", voice},
            {"playRecordBtn", "play record hasRecord"},
            {"recordBtn", "play bars hasRecord"},
            {"recordingBtn", "play record playRecording", voice},
            {"recordBtn", "play bars hasRecord"},
            {"playRecordBtn", "play record playRecording", voice},
            {"end", "play record hasRecord"},
            {"playRecordBtn", "play record playRecording", voice},
            {"playBtn", "playing record hasRecord", kana},
            {"recordBtn", "play bars hasRecord"},
            {"rightGroup", "playing record hasRecord", kana}});
    EXPECT_EQ(device.microphone.lastSettings.samplesPerSecond, 16000);
}

TEST_F(Compare, TheOverlaysControlGoesFromEveryStateToEveryOther)
{
    openOverlay();
    // State names end in One as long as nothing is recorded and in Two afterwards; playRecording
    // has no such ending. Unlike in the study panel, playRecordBtn ends even the first recording
    // and plays it.
    follow({{"playRecordBtn", "play record noRecord", "", "normalOne"},
            {"playBtn", "playing record noRecord", word, "playingOne"},
            {"playBtn", "play record noRecord", "", "normalOne"},
            {"playBtn", "playing record noRecord", word, "playingOne"},
            {"recordBtn", "play bars noRecord", "", "recordingOne"},
            {"playRecordBtn", "play record playRecording", voice, "playRecording"},
            {"playRecordBtn", "play record hasRecord", "", "normalTwo"},
            {"recordBtn", "play bars hasRecord", "", "recordingTwo"},
            {"playBtn", "playing record hasRecord", word, "playingTwo"},
            {"end", "play record hasRecord", "", "normalTwo"},
            {"recordBtn", "play bars hasRecord", "", "recordingTwo"},
            {"recordingBtn", "play record playRecording", voice, "playRecording"},
            {"playBtn", "playing record hasRecord", word, "playingTwo"},
            {"playRecordBtn", "play record playRecording", voice, "playRecording"},
            {"end", "play record hasRecord", "", "normalTwo"},
            {"recordBtn", "play bars hasRecord", "", "recordingTwo"},
            {"recordingBtn", "play record playRecording", voice, "playRecording"}});

    // From here the microphone delivers no sound. The empty recording replaces the earlier one, so
    // the control falls back from recordingTwo to normalOne.
    device.microphone.hums = false;
    follow({{"recordBtn", "play bars hasRecord", "", "recordingTwo"},
            {"recordingBtn", "play record noRecord", "", "normalOne"}});
}

TEST_F(Compare, ARecordingThatCapturedNothingPlaysNothing)
{
    device.microphone.hums = false;
    openDetail();
    // How an empty recording ends decides what shows: after playBtn it is noRecord, after
    // recordingBtn it is hasRecord. A tap on the latter stays silent and leaves the picture as it
    // was.
    follow({{"recordBtn", "play bars noRecord"},
            {"playBtn", "playing record noRecord", kana},
            {"recordBtn", "play bars noRecord"},
            {"recordingBtn", "play record hasRecord"},
            {"playRecordBtn", "play record hasRecord"}});
}

TEST_F(Compare, WithoutThePermissionATapOnlyAsksForIt)
{
    device.microphone.permitted = false;
    openDetail();
    follow({{"recordBtn", "play record noRecord"}});
    // Both panels use the same fake microphone, so the count goes on; the overlay's single tap
    // must add exactly one request to it.
    const int askedByTheDetail = device.microphone.timesAsked;
    EXPECT_GT(askedByTheDetail, 0);

    openOverlay();
    follow({{"recordBtn", "play record noRecord", "", "normalOne"}});
    EXPECT_EQ(device.microphone.timesAsked, askedByTheDetail + 1);
    device.microphone.grant();
    // Once the permission is granted, a new tap opens the recording.
    follow({{"recordBtn", "play bars noRecord", "", "recordingOne"}});
}

TEST_F(Compare, TheEndOfAnotherSoundDoesNotHideARunningRecording)
{
    openDetail();
    // Tapping kana0, which is already selected, plays its sound over the running recording. When
    // that sound ends, the control must not return to its resting picture, or the microphone would
    // be open with nothing to show it.
    follow({{"playBtn", "playing record noRecord", kana},
            {"recordBtn", "play bars noRecord"},
            {"kana0", "play bars noRecord", kana},
            {"end", "play bars noRecord"}});
}

TEST_F(Compare, TheBarsRiseWithTheNewestSamplesUpToALimitAndStartAtRest)
{
    device.microphone.hums = false;
    openDetail();
    const qreal height = learner.find("controlPhonetic").height();
    const auto bar = [this](int number) { return learner.find("bar" + QString::number(number)).height(); };

    learner.tap("recordBtn");
    // Bar 1 shows the newest sample. A bar rises above its rest height by 200 times the sample's
    // size: 0.05 gives 10 and 0.025 gives 5. The sample -1 would give 200 but stops at 0.144 of
    // the control's height, and 0 leaves bar 4 at rest.
    device.microphone.hear({0, -1, 0.025F, 0.05F});
    EXPECT_NEAR(bar(1), 0.096 * height + 10, 0.01);
    EXPECT_NEAR(bar(2), 0.144 * height + 5, 0.01);
    EXPECT_NEAR(bar(3), (0.096 + 0.144) * height, 0.01);
    EXPECT_NEAR(bar(4), 0.144 * height, 0.01);

    learner.tap("recordingBtn");
    learner.tap("recordBtn");
    // Bar 3 was at its limit in the recording before and must not start the new one there.
    EXPECT_NEAR(bar(3), 0.096 * height, 0.01);
}

} // namespace
} // namespace kana_study
