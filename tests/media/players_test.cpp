/*
 * Exercises the sound players on a simulated speaker: what is heard, what cuts what off, and which
 * events reach the listeners. The players are shared single instances, each with its own voice, so
 * a new sound replaces the one before it in the same player and leaves the others alone. A sound
 * starts shortly after the call, so the tests move the clock before they look at the speaker.
 * Listeners are tied to an owner object, through which they can be removed together.
 */
#include "media/sound/players.h"
#include "media/tones.h"
#include "support/app_test.h"
#include "support/paths.h"

namespace media {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Players : public support::RuntimeTest {
protected:
    Players()
    {
        // One-second mono tones; the times in the tests below build on this length.
        for (const QString name : {"a", "b", "c"})
            device.files.replace(name, toneFile(440, 1, 22050, 1));
    }

    // Appends the event's type as it arrives, so `heard` keeps both number and order. Every
    // listener added here belongs to `listener`.
    void note(SoundPlayer& player, const QString& type)
    {
        player.addEventListener(type, &listener, [this, type] { heard.append(type); });
    }
    // Renders the whole of the last sound and measures the right channel, which a mono file has to
    // fill as well.
    Tone lastTone()
    {
        const platform::Sound& sound = device.speaker.lastSound;
        std::vector<platform::Frame> frames(sound.frameCount);
        sound.render(0, frames);
        QList<float> right;
        for (const platform::Frame& frame : frames)
            right.append(frame.right);
        return toneIn(right, platform::Sound::frameRate);
    }

    kana::CustomPlayMp3& kanaPlayer = kana::CustomPlayMp3::getStance();
    QObject listener;
    QStringList heard;
};

TEST_F(Players, OnePlayerCutsItselfOffButNoOther)
{
    note(kanaPlayer, SoundPlayer::MP3_PLAY_FINISH);
    CustomPlayMp3Back::getStance().controlVolume(0.5);
    CustomPlayMp3Back::getStance().playMp3("a");
    device.clock.advance(100ms);
    EXPECT_EQ(device.speaker.lastVolume, 0.5);
    // The background player repeats its file: the one-second tone becomes a sound of a hundred
    // seconds.
    EXPECT_EQ(device.speaker.lastSound.length(), 100s);

    kanaPlayer.playMp3("b");
    device.clock.advance(500ms);
    // The record names both files, and "c" has to be the one played. It replaces "b" halfway
    // through.
    kanaPlayer.playMp3(records::SoundRecord{.mp3 = "c", .mp3Server = "b", .isLoad = true});
    device.clock.advance(500ms);
    EXPECT_THAT(device.speaker.playing(), ElementsAre("a", "c"));
    device.clock.advance(1s);
    // The finish of "c" alone: "b" was cut off and must not report one.
    EXPECT_EQ(heard.size(), 1);

    kanaPlayer.playMp3("b");
    // Stopped before the sound has begun, so it must not start afterwards either.
    kanaPlayer.stopMp3Sound();
    device.clock.advance(100ms);
    EXPECT_THAT(device.speaker.playing(), ElementsAre("a"));
}

TEST_F(Players, ASequenceRunsUntilAFailureOrAListenerEndsIt)
{
    note(kanaPlayer, SoundPlayer::MP3_PLAY_FINISH);
    // The missing file ends the sequence: "a" and "b" report their finish, and "c" is not reached.
    kanaPlayer.playMp3(QStringList{"a", "b", "missing", "c"});
    device.clock.advance(10s);
    EXPECT_THAT(device.speaker.played, ElementsAre("a", "b"));
    EXPECT_EQ(heard.size(), 2);

    device.speaker.played.clear();
    kanaPlayer.addEventListener(SoundPlayer::MP3_PLAY_FINISH, &listener, [this] {
        // Removes the listeners of this owner, including the one added by note, in the middle of
        // their own event. The new sound then has to replace the rest of the sequence, so "b" is
        // not heard.
        kanaPlayer.removeEventListeners(&listener);
        kanaPlayer.playMp3("c");
    });
    kanaPlayer.playMp3(QStringList{"a", "b"});
    device.clock.advance(10s);
    EXPECT_THAT(device.speaker.played, ElementsAre("a", "c"));
}

TEST_F(Players, OnlyTheLatestListenerSetHears)
{
    const auto set = [this](const QString& name) {
        return listenerSet({{SoundPlayer::MP3_PLAY_FINISH, &listener, [=, this] { heard.append(name); }}});
    };
    const ListenerSet first = set("first");
    // Passing the same set twice must not make it hear twice. The empty set at the end replaces
    // "second", so the fourth sound adds nothing to the list.
    for (const ListenerSet& listeners : {first, first, set("second"), ListenerSet()}) {
        kanaPlayer.playMp3("a", listeners);
        device.clock.advance(2s);
    }
    EXPECT_THAT(heard, ElementsAre("first", "first", "second"));
}

TEST_F(Players, TheLessonsPlayerReportsEveryKindOfBadFile)
{
    const QByteArray speech = support::readFile(support::packageFolder() + "/Asset/kana/sound/a.mp3");
    device.files.replace("empty", "");
    device.files.replace("text", QByteArray(4000, 'x'));
    // Cut in half, the files still begin like proper sound; the failure has to be noticed from
    // what is lacking at the end.
    device.files.replace("cut", speech.left(speech.size() / 2));
    const QByteArray tune = support::readFile(support::packageFolder() + "/Asset/Game/Music/6.mp3");
    device.files.replace("cutTune", tune.left(tune.size() / 2));
    device.http.serve("good.mp3", speech);

    GameCustomPlayMp3& player = GameCustomPlayMp3::getStance();
    note(player, GameCustomPlayMp3::MP3_ERRO);
    note(player, SoundPlayer::MP3_PLAY_FINISH);
    for (const QString path :
         {"missing", "", "empty", "text", "cut", "cutTune", "http://host/gone.mp3", "http://host/good.mp3"}) {
        heard.clear();
        // Replaced at once by the next call. Its own failure must stay unreported, or the list
        // below would hold two events.
        player.playMp3("abandoned");
        player.playMp3(path);
        device.clock.advance(5s);
        EXPECT_THAT(heard, ElementsAre(path.contains("good") ? "mp3PlayFinsih" : "mp3Erro")) << path;
    }
}

TEST_F(Players, FilesAndRecordingsKeepTheirPitchAndLength)
{
    // Mono and stereo at three rates: both the 440 hertz and the half second have to survive
    // conversion to the speaker's frame rate.
    for (const auto& [rate, channels] : {std::pair{8000, 1}, {44100, 2}, {48000, 2}}) {
        device.files.replace("tone", toneFile(440, 0.5, rate, channels));
        kanaPlayer.playMp3("tone");
        device.clock.advance(100ms);
        EXPECT_NEAR(lastTone().hertz, 440, 2) << rate;
        EXPECT_EQ(device.speaker.lastSound.length(), 500ms) << rate;
    }

    // The length of raw samples follows from this rate, so it is set first: 16000 samples at 16000
    // a second last 1 s.
    kanaPlayer.samplingRate = 16000;
    kanaPlayer.playMp3(Samples(16000, 0));
    EXPECT_EQ(device.speaker.lastSound.length(), 1s);
}

TEST_F(Players, TheKanaPlayerTellsItsProgressAndWhenItLetsGo)
{
    QList<qreal> rates;
    kanaPlayer.playMp3("a", listenerSet({{kana::CustomPlayMp3::MP3_PROGRESS, &listener,
                                          [&] { rates.append(kanaPlayer.mp3ProgressRate()); }}}));
    note(kanaPlayer, kana::CustomPlayMp3::STOP_AUDIO);
    device.clock.advance(505ms);
    // 505 ms into a one-second sound.
    EXPECT_NEAR(rates.last(), 0.5, 0.02);
    device.clock.advance(2s);
    // The full value is reported once, although the clock runs on well past the end.
    EXPECT_EQ(rates.count(1), 1);
    // A sound that ends by itself does not send this event; it comes as soon as the next sound
    // takes the player over.
    EXPECT_TRUE(heard.isEmpty());
    kanaPlayer.playMp3("b");
    EXPECT_THAT(heard, ElementsAre("stopAudio"));
}

TEST_F(Players, TheExamPlayerKeepsQuietInItsRecordState)
{
    exam::CustomPlayMp3& player = exam::CustomPlayMp3::getStance();
    // Four bytes to a float, so 44100 of them last one second.
    player.playFloats(QByteArray(4 * 44100, 0));
    EXPECT_EQ(device.speaker.lastSound.length(), 1s);
    // While this state is on, a request to play stays silent; it takes a new request after leaving
    // the state to hear the tone.
    player.intoRecordState(true);
    player.playMp3("a");
    device.clock.advance(100ms);
    EXPECT_TRUE(device.speaker.isSilent());

    player.intoRecordState(false);
    player.playMp3("a");
    device.clock.advance(100ms);
    EXPECT_THAT(device.speaker.playing(), ElementsAre("a"));
}

} // namespace
} // namespace media
