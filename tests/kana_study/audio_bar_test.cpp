/*
 * Checks the playback bar of a pronunciation page, first alone with progress set by hand, then in
 * a page with a real recording. The button, the knob and the sound have to agree: the knob moves
 * before playing begins, and a word's sound stops the recording.
 */
#include "kana_study/page_test.h"

namespace kana_study {
namespace {

const QString recording = "Asset/Game/Music/finish.mp3";

class AudioBar : public PageTest {
protected:
    AudioGroup& openPronunciationPage()
    {
        const auto pageAudio = line({}, {}, "a");
        pageAudio->mp3 = recording;
        return *openPage({{"wordSound", ""}}, {{line("い", "", "i")}, {pageAudio}}, PageKind::PhoneticUi)
                    .audio();
    }
    // Joins the names of all visible faces, so two showing at once would fail a comparison with
    // one name.
    QString face()
    {
        QStringList faces{"stop", "play", "busy"};
        faces.removeIf([this](const QString& each) { return !learner.sees("btn/" + each); });
        return faces.join(' ');
    }
    void startPlaying()
    {
        learner.tap("btn");
        learner.waitUntil([this] { return heard().contains(recording); });
        learner.wait(200ms);
    }
};

TEST_F(AudioBar, RemembersWhereItWasStoppedAndAsksToPlayOnlyWhenTheKnobIsBack)
{
    auto& bar = show<AudioGroup>(QSizeF(300, 40));
    int requests = 0;
    bar.addEventListener(CONTROL_AUDIO, &learner, [&] { ++requests; });

    // Starting waits for the knob, so the request comes only after settling, while the tap that
    // stops asks at once. Half of the way is 109; the bar keeps that value while the knob goes to
    // 0 and returns to it on the next start.
    bar.btn()->tap();
    EXPECT_EQ(requests, 0);
    learner.settle();
    EXPECT_EQ(requests, 1);
    bar.setProgress(0.5);
    EXPECT_EQ(bar.tipCirl(), 109);
    EXPECT_EQ(bar.progressRect(), 109);

    bar.btn()->tap();
    EXPECT_EQ(requests, 2);
    learner.settle();
    EXPECT_EQ(bar.tipCirl(), 0);
    bar.btn()->tap();
    EXPECT_EQ(bar.progressRect(), 109);
    learner.settle();
    EXPECT_EQ(bar.tipCirl(), 109);

    bar.setProgress(1);
    learner.settle();
    EXPECT_EQ(bar.btn()->state(), PlayButton::State::Stop);
    EXPECT_EQ(requests, 3);
    bar.btn()->tap();
    learner.settle();
    EXPECT_EQ(bar.tipCirl(), 0);
}

TEST_F(AudioBar, PlaysThePagesRecordingToItsEndAndThenAgain)
{
    const AudioGroup& bar = openPronunciationPage();
    learner.tap("btn");
    EXPECT_EQ(face(), "busy");
    learner.wait(600ms);
    EXPECT_EQ(face(), "play");
    EXPECT_THAT(heard(), ElementsAre(recording));
    // Of the 600 ms waited, the sound has been running for about 365.
    EXPECT_NEAR(learner.find("progressRect").width() / bar.rectProgress(),
                365.0 / device.speaker.lastSound.length().count(), 0.05);

    waitForSilence();
    EXPECT_EQ(face(), "stop");
    startPlaying();
    EXPECT_EQ(face(), "play");
}

TEST_F(AudioBar, StopsForATapAndGivesWayToAWord)
{
    const AudioGroup& bar = openPronunciationPage();
    learner.tap("btn");
    // This second tap comes before any sound has begun, and must keep it from starting at all.
    learner.open("btn");
    EXPECT_THAT(device.speaker.played, IsEmpty());

    startPlaying();
    learner.tap("btn");
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(face(), "stop");

    startPlaying();
    learner.tap("wordBtn");
    EXPECT_THAT(heard(), ElementsAre(soundOf("i")));
    EXPECT_EQ(face(), "stop");
    learner.wait(300ms);
    EXPECT_EQ(bar.tipCirl(), 0);
}

} // namespace
} // namespace kana_study
