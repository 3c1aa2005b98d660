/*
 * Plays simulated videos in the app's VideoGroup and checks what the learner sees, which events
 * are heard and what the device is left holding. SetUp starts the app, shows the group and
 * collects three event types in the order they arrive; each test then plays a file and moves time
 * on. The simulated video lasts 10 seconds, which the positions below rely on.
 */
#include "media/video/video_group.h"
#include "support/app_test.h"

namespace media {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Video : public support::AppTest {
protected:
    void SetUp() override
    {
        startIn("cn");
        video = &show<VideoGroup>();
        // The listener copies the type, because the list that the loop runs over is gone when an
        // event arrives.
        for (const QString& type : {VideoGroup::VIDEO_REPLAY, VideoGroup::VIDEO_END, VideoGroup::VIDEO_CLOSE})
            video->addEventListener(type, &learner, [=, this] { heard.append(type); });
    }
    void play(const QString& name)
    {
        video->setVisible(true);
        video->PlayVideo(name);
    }

    VideoGroup* video = nullptr;
    QStringList heard;
};

TEST_F(Video, PlaysToItsEndReplaysOnATapAndLetsGoOfEverything)
{
    play("01-01.flv");
    EXPECT_TRUE(learner.sees("busyLoading"));
    learner.wait(5200ms);
    EXPECT_FALSE(learner.sees("busyLoading"));
    // Opening takes the first 0.2 of the 5.2 seconds, so 5 of 10 seconds have been played.
    EXPECT_DOUBLE_EQ(video->progressGroup()->track(), 0.5);
    EXPECT_EQ(device.system.awakeHolds, 1);
    // A tap in the middle of playing adds no event: the list below begins with the end of the
    // video.
    learner.tap("videoUi");

    learner.waitFor("videoStopState");
    learner.open("videoUi");
    EXPECT_NEAR(device.video.stream->time(), 1.2, 0.01);
    EXPECT_FALSE(learner.sees("videoStopState"));

    video->cleanAll();
    EXPECT_THAT(heard, ElementsAre("videoEnd", "videoReplay", "videoClose"));
    EXPECT_FALSE(device.video.isOpen());
    EXPECT_EQ(device.system.awakeHolds, 0);
    play("01-02.flv");
    // The replay ran on the stream that was already open, so the first address appears once.
    EXPECT_THAT(device.video.opened,
                ElementsAre(settings.videoServer + "01-01.flv", settings.videoServer + "01-02.flv"));
}

TEST_F(Video, TheThumbHoldsItsPlaceAndSeeksAPausedVideoOnward)
{
    play("01-01.flv");
    learner.wait(200ms);
    learner.press("track");
    learner.moveBy({learner.find("progressRect").width() / 2, 0});
    learner.wait(1s);
    // The video has played on for a second, yet the held thumb stays where the finger left it.
    EXPECT_NEAR(video->progressGroup()->track(), 0.5, 0.01);

    video->controlVideoState(VideoGroup::State::Pause);
    EXPECT_TRUE(learner.sees("videoStopState"));
    learner.release();
    // Letting go at half of the track seeks to 5 seconds and also resumes the paused video, which
    // is announced as a replay.
    EXPECT_NEAR(device.video.stream->time(), 5, 0.1);
    EXPECT_FALSE(learner.sees("videoStopState"));
    EXPECT_THAT(heard, ElementsAre("videoReplay"));
}

TEST_F(Video, AStallShowsBusyUnlessItIsInTheLastHalfSecond)
{
    device.video.stallsAt = 3;
    play("01-01.flv");
    learner.wait(5s);
    EXPECT_TRUE(learner.sees("busyLoading"));
    EXPECT_TRUE(heard.isEmpty());

    // Moving the stall lets the video run on to 9.6 seconds, past the 9.5 where the last half
    // second begins. The stall then counts as the end.
    device.video.stallsAt = 9.6;
    learner.wait(6s);
    EXPECT_FALSE(learner.sees("busyLoading"));
    EXPECT_THAT(heard, ElementsAre("videoEnd"));
}

TEST_F(Video, AFailureShowsTheErrorText)
{
    device.video.fails = true;
    play("01-01.flv");
    learner.settle();
    EXPECT_TRUE(learner.reads(shell::Config::text("video.error")));
    EXPECT_FALSE(learner.sees("busyLoading"));
}

} // namespace
} // namespace media
