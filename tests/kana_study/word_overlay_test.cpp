/*
 * Drives the word overlay as a learner would, with taps on its buttons and its backdrop, and
 * checks the texts, arrows, sounds and recordings that result. The fixture starts the app in
 * French and opens one hidden overlay; showWord then fills it before making it visible. A separate
 * test covers the conversion of marked text into markup.
 */
#include "kana_study/study_test.h"
#include "kana_study/words/more_phonetic_group.h"
#include "kana_study/words/word_text.h"

namespace kana_study {
namespace {

QString blue(const QString& text)
{
    return "<font color='#0000ff' face='kan'>" + text + "</font>";
}

class WordOverlay : public StudyTest {
protected:
    void SetUp() override
    {
        startIn("fr");
        overlay = &open<MorePhoneticGroup>();
    }
    // The words come from the row of あ, where kana 0 is あ itself. The list pointer is followed
    // unchecked, so the chosen kana must have words.
    static records::WordList wordsOf(int kana) { return *kana_files::row(rows::a)[kana]->wordAc; }
    void showWord(const records::WordList& words, int index)
    {
        overlay->setData(words, index);
        overlay->setVisible(true);
        learner.settle();
    }
    // Gives "<>" in the middle of a list, a single sign at either end and an empty text for a lone
    // word.
    QString arrows()
    {
        return QString(learner.sees("leftBtn") ? "<" : "") + (learner.sees("rightBtn") ? ">" : "");
    }

    MorePhoneticGroup* overlay = nullptr;
};

TEST(WordText, OnlyTheMarksAreMarkup)
{
    EXPECT_EQ(highlighted("あし"), "あし");
    // # opens a highlight and & closes it. Both signs vanish from the result, while HTML in the
    // source is escaped and shows up as plain text.
    EXPECT_EQ(highlighted("#い&#い&え"), blue("い") + blue("い") + "え");
    EXPECT_EQ(highlighted("<b>#あ&"), "&lt;b&gt;" + blue("あ"));
}

TEST_F(WordOverlay, StepsThroughTheWordsWithoutPlayingThem)
{
    EXPECT_FALSE(learner.sees("morePhonetic"));
    showWord(wordsOf(0), 0);
    EXPECT_EQ(learner.textOf("header"), blue("あ") + "し\nashi");
    EXPECT_EQ(learner.textOf("cSub"), "pied");
    EXPECT_EQ(learner.textOf("written"), Config::text("kana.f") + "\n足");
    EXPECT_EQ(learner.textOf("romaji"), Config::text("kana.h") + "\nashi");
    EXPECT_EQ(arrows(), ">");

    learner.tap("playBtn");
    learner.tap("rightBtn");
    EXPECT_EQ(arrows(), "<>");
    // Stepping to the next word starts no sound: the one heard is still that of the word before.
    EXPECT_THAT(heard(), ElementsAre("Asset/kana/word/ashi.mp3"));
    EXPECT_EQ(buttons(), "play record noRecord");

    // This is the third and last word, so the right arrow goes. Its written form has a different
    // label from that of the first word.
    learner.tap("rightBtn");
    EXPECT_EQ(arrows(), "<");
    EXPECT_EQ(learner.textOf("written"), Config::text("kana.g") + "\nice");
    learner.tap("header");
    EXPECT_THAT(heard(), ElementsAre("Asset/kana/word/aisu.mp3"));
    EXPECT_EQ(buttons(), "play record noRecord");
}

TEST_F(WordOverlay, ShowsALoneOddWordAsWellAsItCan)
{
    const records::WordList words = wordsOf(0).first(1);
    // The part from the star on must not be shown.
    words[0]->eSub = "#あ&し*ashi";
    words[0]->en.clear();
    showWord(words, 0);
    // Index 1 is past the end of a list of one. The overlay must still show the word that exists,
    // without arrows.
    overlay->setData(words, 1);
    EXPECT_EQ(arrows(), "");
    EXPECT_EQ(learner.textOf("eSub"), blue("あ") + "し");
    // With no written form the label stands alone, without a line break after it.
    EXPECT_EQ(learner.textOf("written"), Config::text("kana.f"));
}

TEST_F(WordOverlay, KeepsOneRecordingForEachPositionUntilItIsCleaned)
{
    showWord(wordsOf(0), 1);
    learner.open("recordBtn");
    // Leaving the word while the microphone is open ends the recording but keeps it, as the step
    // back shows.
    learner.tap("rightBtn");
    EXPECT_FALSE(device.microphone.isOpen());
    EXPECT_EQ(buttons(), "play record noRecord");
    learner.tap("leftBtn");
    EXPECT_EQ(buttons(), "play record hasRecord");

    learner.tap("close");
    // Recordings belong to the position and not to the word: the one made at position 1 is still
    // there after closing, even with the words of another kana.
    showWord(wordsOf(1), 1);
    learner.tap("playRecordBtn");
    EXPECT_THAT(heard(), ElementsAre("recording"));

    overlay->cleanAll();
    showWord(wordsOf(0), 1);
    EXPECT_EQ(buttons(), "play record noRecord");
}

TEST_F(WordOverlay, ClosingByButtonOrBackdropEndsSoundAndRecording)
{
    showWord(wordsOf(0), 0);
    learner.tap("playBtn");
    // A tap on the content must not count as a tap on the backdrop, which the corner at 5, 5
    // belongs to.
    learner.tap("cSub");
    EXPECT_TRUE(overlay->isVisible());
    learner.tapAt({5, 5});
    EXPECT_FALSE(learner.sees("morePhonetic"));
    EXPECT_THAT(heard(), IsEmpty());

    showWord(wordsOf(0), 0);
    learner.open("recordBtn");
    learner.tap("close");
    EXPECT_FALSE(learner.sees("morePhonetic"));
    EXPECT_FALSE(device.microphone.isOpen());
    // Closing must also bring the buttons back from their recording state, or the next word would
    // open in it.
    EXPECT_EQ(overlay->controlPhonetic()->nowState(), "normalTwo");
}

TEST_F(WordOverlay, ShowsFurtherListsAndDropsTheLabelsWhenHidden)
{
    // Slashes are added where they are missing: aɕi gains them, "/a/ " keeps its own along with
    // the space, and an empty entry stays empty. Two icons for three entries mean that the empty
    // one gets none.
    overlay->setLists({"noun"}, {"aɕi", "/a/ ", ""});
    showWord(wordsOf(0), 0);
    EXPECT_EQ(learner.textOf("onePhoneticRender"), "noun");
    EXPECT_THAT(overlay->twoList(), ElementsAre("/aɕi/", "/a/ ", ""));
    EXPECT_EQ(learner.findAll("twoPhoneticRender/soundIcon").size(), 2);

    overlay->setVisible(false);
    EXPECT_THAT(overlay->oneList(), IsEmpty());
}

} // namespace
} // namespace kana_study
