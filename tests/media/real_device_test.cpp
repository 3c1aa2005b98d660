// The real adapters, in real time, in one process or each in its own, in any order.

#include "media/recording/recorders.h"
#include "media/sound/players.h"
#include "media/tones.h"
#include "media/video/video_group.h"
#include "platform/qt/desktop_device.h"
#include "support/fake_clock.h"
#include "support/fake_http.h"
#include "support/local_server.h"
#include "support/printers.h"
#include "support/sound_room.h"
#include "support/warnings.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTest>

namespace media {
namespace {

// Keeps the event loop running while it waits, which the real devices need to deliver their
// signals. The 30 s are a limit and not a delay: it returns as soon as the condition holds, and
// false if it never does.
bool comesTrue(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 30'000);
}

// Tests prepare the sound room and the settings first and then call start(). The order of the
// members matters as well: they are destroyed from the last to the first, so the runtime goes
// before the device it uses, and the sound room goes after both.
class RealDevice : public testing::Test {
protected:
    RealDevice() { settings.videoServer.clear(); }
    // Kept out of the constructor so that a test can still change the settings, which are handed
    // over here.
    void start() { runtime.emplace(desktop.device(), settings); }

    /// Runs `play` and waits for the end of the sound, cleaning the player at once, as its callers do.
    void playToTheEnd(const std::function<void(kana::CustomPlayMp3&)>& play)
    {
        kana::CustomPlayMp3& player = kana::CustomPlayMp3::getStance();
        QObject listener;
        bool hasEnded = false;
        player.addEventListener(SoundPlayer::MP3_PLAY_FINISH, &listener, [&] {
            // Cleans the player from inside its own finish event, so the player has to bear being
            // emptied while it is still reporting.
            player.cleanMp3();
            hasEnded = true;
        });
        play(player);
        ASSERT_TRUE(comesTrue([&] { return hasEnded; }));
    }
    // Writes to the same file each time, so a new tone replaces the one before.
    QString tone(double seconds)
    {
        support::writeFile(folder.filePath("tone.wav"), toneFile(440, seconds, 48000, 2));
        return folder.filePath("tone.wav");
    }

    std::optional<support::SoundRoom> room;
    QTemporaryDir folder;
    platform::Settings settings = platform::Settings::load();
    platform::DesktopDevice desktop{{{414, 896}, "en", support::packageFolder(), folder.path()}};
    std::optional<toolkit::Runtime> runtime;
};

TEST_F(RealDevice, AToneIsRecordedWholeAndPlaysBackAtItsPitch)
{
    room.emplace();
    start();

    const auto samples = toolkit::makeRef<Samples>();
    kana::RecordMic::getInstance().startRecord(samples);
    // Waits for the first samples, as a tone played before the microphone delivers would lose its
    // beginning.
    ASSERT_TRUE(comesTrue([&] { return !samples->isEmpty(); }));
    playToTheEnd([&](auto& player) { player.playMp3(tone(1)); });
    // Half a second more, 8000 samples at 16000 a second, so the end of the tone is on the
    // recording too.
    ASSERT_TRUE(comesTrue([&, enough = samples->size() + 8000] { return samples->size() > enough; }));
    kana::RecordMic::getInstance().stopRecord();

    QList<float> taken;
    // Brings the whole numbers into the range of -1 to 1 that the tone measurement is given
    // elsewhere.
    for (const int sample : *samples)
        taken.append(float(sample) / fullScale);
    EXPECT_NEAR(toneIn(taken, 16000).hertz, 440, 3);
    EXPECT_NEAR(toneIn(taken, 16000).seconds, 1, 0.02);

    const auto bytes = toolkit::makeRef<QByteArray>();
    CustomMic::getInstance().startRecord(bytes);
    // Plays the first recording back and records it again through the other recorder, so the pitch
    // has to survive both ways.
    playToTheEnd([&](auto& player) { player.playMp3(*samples); });
    CustomMic::getInstance().cleanAll();

    const auto* floats = reinterpret_cast<const float*>(bytes->constData());
    // The bytes are floats of four bytes each, at 44100 a second.
    EXPECT_NEAR(toneIn({floats, floats + bytes->size() / 4}, 44100).hertz, 440, 3);
    // Asks the sound server itself whether a recording stream is still open, polling because
    // closing takes a moment.
    EXPECT_TRUE(comesTrue([&] {
        return !room->control({"list", "short", "source-outputs"}).contains("native");
    }));
}

TEST_F(RealDevice, SoundsEndOnTimeWhileDevicesGoAndCome)
{
    room.emplace();
    start();
    // Losing the output in the middle of a sound brings this warning, which the test announces
    // beforehand.
    const support::ExpectedWarning streamLost("Stream error");
    playToTheEnd([&](auto& player) {
        player.playMp3(tone(1));
        // The output is taken away only once the sound is running, so that a live stream is lost
        // and the finish still has to arrive.
        ASSERT_TRUE(comesTrue([&] { return player.isPlaying(); }));
        room->control({"unload-module", "module-null-sink"});
    });
    ASSERT_TRUE(comesTrue([] { return QMediaDevices::audioOutputs().isEmpty(); }));

    const auto samples = toolkit::makeRef<Samples>();
    kana::RecordMic::getInstance().startRecord(samples);
    QElapsedTimer silence;
    silence.start();
    playToTheEnd([&](auto& player) { player.playMp3(tone(0.5)); });
    // With no output at all, half a second of sound must still take its time and not finish at
    // once.
    EXPECT_GE(silence.elapsed(), 500);
    EXPECT_TRUE(samples->isEmpty());

    room->control({"load-module", "module-null-sink", "sink_name=later", "norewinds=1"});
    ASSERT_TRUE(comesTrue([] { return !QMediaDevices::defaultAudioOutput().isNull(); }));
    // Long enough that the server's list of playing streams can be polled while it still sounds.
    // Its appearance there shows that the new output is in use.
    kana::CustomPlayMp3::getStance().playMp3(tone(20));
    EXPECT_TRUE(comesTrue([&] { return !room->control({"list", "short", "sink-inputs"}).isEmpty(); }));
}

// Runs the same test twice: true takes the video from a local server, false from a file.
class RealVideo : public RealDevice, public testing::WithParamInterface<bool> {};

TEST_P(RealVideo, PlaysPausesSeeksEndsAndReplays)
{
    room.emplace();
    const support::LocalServer server;
    const bool isServed = GetParam();
    // Has to come before start(), which passes the settings on. For a file it stays empty, so the
    // full path is used as it is.
    settings.videoServer = isServed ? server.address() + "newClass/video/" : "";
    start();

    VideoGroup video(nullptr);
    ProgressGroup& bar = *video.progressGroup();
    video.PlayVideo((isServed ? "" : support::serverFolder() + "/newClass/video/") + "01-01.flv");
    ASSERT_TRUE(comesTrue([&] { return bar.track() > 0 && !video.frame().value<QImage>().isNull(); }));

    // Paused first, so the position does not run on while the bar is being dragged.
    video.controlVideoState(VideoGroup::State::Pause);
    ASSERT_TRUE(comesTrue([&] { return video.videoStopState(); }));
    bar.grab(bar.track());
    bar.drag(0.8);
    bar.release();
    // The bar shows exactly 0.8 while it follows the finger. Any other value means the video's own
    // position has taken over, and it must lie near the place asked for.
    ASSERT_TRUE(comesTrue([&] { return bar.progressRect() != 0.8; }));
    EXPECT_GT(bar.progressRect(), 0.7);

    // No call resumes the video, so letting go of the bar has to set it playing again to the end.
    ASSERT_TRUE(comesTrue([&] { return bar.progressRect() == 1 && video.videoStopState(); }));
    video.tap();
    ASSERT_TRUE(comesTrue([&] { return bar.progressRect() > 0; }));
    // Well below the end, so the tap started the video over instead of leaving it there.
    EXPECT_LT(bar.progressRect(), 0.6);
    EXPECT_FALSE(video.erroTip());
}

INSTANTIATE_TEST_SUITE_P(From, RealVideo, testing::Bool(),
                         [](const auto& info) { return info.param ? "Server" : "File"; });

TEST_F(RealDevice, AVideoThatIsMissingUnreachableOrUndecodableFails)
{
    room.emplace();
    start();
    const support::LocalServer server;
    support::writeFile(folder.filePath("noise.flv"), QByteArray(20'000, 'x'));

    const support::ExpectedWarning refused("Unable to set the pipeline");
    VideoGroup video(nullptr);
    // A file that does not exist, a file of noise, a name the server does not have, and an address
    // where the connection is refused. Each has to end in the error tip.
    for (const QString& name : {folder.filePath("none.flv"), folder.filePath("noise.flv"),
                                server.address() + "none.flv", QString("http://127.0.0.1:1/none.flv")}) {
        video.PlayVideo(name);
        EXPECT_TRUE(comesTrue([&] { return video.erroTip(); })) << name;
        // The wait above means something only if the tip from the previous name is gone.
        video.cleanAll();
    }
}

TEST(MultimediaModule, IsLoadedAsideWhenAskedOrAtOnceByAFirstUseBeforeThen)
{
    support::FakeClock clock;
    support::FakeHttp http(clock);
    {
        // Kept in its own scope, so this module is gone before the second one is made.
        platform::MultimediaModule module(clock, http);
        EXPECT_FALSE(module.isLoaded());
        module.loadAside();
        // Asking must return before the loading is done; the work finishes later, while the event
        // loop runs.
        EXPECT_FALSE(module.isLoaded());
        ASSERT_TRUE(comesTrue([&] { return module.isLoaded(); }));
    }
    platform::MultimediaModule module(clock, http);
    // Nobody has asked this module to load, so its first use has to load it on the spot and still
    // give a working answer.
    EXPECT_TRUE(module.microphone().isPermitted());
    EXPECT_TRUE(module.isLoaded());
}

} // namespace
} // namespace media
