/*
 * Checks the speech of the course: whether phonemes agree with their romaji, how mastering treats
 * a sound, and when a stored utterance no longer fits its word. The last test turns to the
 * conversion into traditional Chinese. Sounds are computed in memory and the speech folder is
 * temporary, so no recording is needed.
 */
#include "engine/files.h"
#include "sources/speech_folder.h"
#include "sources/translations.h"
#include "speech/mastering.h"
#include "speech/pronunciation.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace course;
using namespace std::chrono_literals;

namespace {

Samples toneBetweenSilences(float volume)
{
    Samples sound;
    appendSilence(sound, 1s);
    for (std::size_t index = 0; index < samplesIn(500ms); ++index)
        sound.push_back(volume * std::sin(float(index) / 20));
    appendSilence(sound, 1s);
    return sound;
}

TEST(Speech, AMisreadingDiffersFromTheRomajiButASpellingDoesNot)
{
    // The romaji of the particle is "wa", so "h a" counts as misread, and "k i t e" lacks the "cl"
    // that stands for the doubled consonant of "kitte".
    const std::tuple<const char*, const char*, bool> cases[]{
        {"k o o h i i", "kōhī", true},
        {"s e N s e e d e s U", "Sensei desu.", true},
        {"m a cl ch a", "matcha", true},
        {"k i N y o o b i", "kin'yōbi", true},
        {"a cl", "A!", true},
        {"j i", "di", true},
        {"w a t a sh i h a", "watashi wa", false},
        {"k i t e", "kitte", false},
        {"o b a s a N", "obāsan", false},
        {"k o n i ch i w a", "konnichiwa", false},
        {"n i cl p o N", "Nihon", false},
    };
    for (const auto& [phonemes, romaji, agree] : cases)
        EXPECT_EQ(speech::soundsLike(QString(phonemes).split(' '), romaji), agree) << romaji;
}

TEST(Speech, MasteringTrimsEvensOutAndNeverClips)
{
    const Samples quiet = speech::mastered(toneBetweenSilences(0.02F));
    const Samples loud = speech::mastered(toneBetweenSilences(0.9F));
    // The tone lasts 0.5 seconds, so about 0.18 of the two seconds of silence may remain.
    EXPECT_NEAR(timeOf(quiet.size()).count(), 0.68, 0.02);
    EXPECT_NEAR(peakOf(quiet), peakOf(loud), 0.001);

    Samples withClick = toneBetweenSilences(0.02F);
    // The click is 25 times as high as the tone, so a gain that lifts the tone above 0.04 would
    // push it past full scale.
    withClick[withClick.size() / 2] = 0.5F;
    EXPECT_LT(peakOf(speech::mastered(withClick)), 0.9);
}

TEST(Speech, AHumanRecordingOutlivesAChangeOfVoiceButNotOfText)
{
    const QTemporaryDir content;
    // A new SpeechFolder for each call, so that no answer comes from what an earlier object
    // remembers.
    const auto folder = [&] { return SpeechFolder(content.path(), "words"); };
    Utterance word{"words", "neko", "猫", "neko", {"mei", 0, 0.55, 1}};
    folder().store(word, "sound");
    EXPECT_EQ(folder().faultOf(word), "");

    word.voice.pitch = 2;
    EXPECT_EQ(folder().faultOf(word), "was spoken in another voice");

    const QString record = content.filePath("speech/words/spoken.yaml");
    // The pitch is still the changed one here, so the fault can vanish only through the word
    // "human" in the record.
    writeFile(record, readFile(record).replace("mei 0 0.55 1", "human"));
    EXPECT_EQ(folder().faultOf(word), "");

    word.text = "ねこ";
    EXPECT_EQ(folder().faultOf(word), "has changed since it was spoken");
}

TEST(TraditionalChinese, UsesTheWordsOfTaiwanAndLeavesQuotedJapaneseAlone)
{
    // "软件" has to become "軟體" and not just the same characters in traditional form, while "国"
    // between the brackets stays as it is.
    EXPECT_EQ(traditionalChinese("学生说「学生です」，用软件「国」").toStdString(),
              "學生說「学生です」，用軟體「国」");
}

} // namespace
