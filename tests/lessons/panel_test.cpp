/*
 * Drives the panel beside the lesson player, and the favourites that the menu opens, by tapping
 * named controls on a simulated device. The panel tests open a lesson or the home view, act, and
 * then read back row texts, the sound being heard, the player's pause state or the saved records.
 * Anything the app reads on opening, such as stored favourites, a lesson file or the screen size,
 * has to be in place before that step. The TextFlow tests need no app and compare the results of
 * the note-to-HTML functions directly.
 */
#include "lesson_test.h"

#include "lessons/panel/text_flow.h"

namespace lessons {
namespace {

class LessonPanel : public LessonTest {
protected:
    using FavouritesRef = toolkit::Ref<shell::Favourites>;

    // The row's lines come back joined by newlines, so one comparison covers their order and also
    // shows that a hidden line leaves no gap.
    QString row(int index) { return learner.textOf("likeList/row" + QString::number(index)); }

    // Call this before the app reads its favourites; both users store them first and start
    // afterwards. The items share one sound, Word/1, so rows can be told apart by their text but
    // not by ear.
    void keepFavourites(const QStringList& words)
    {
        const auto likeAc = std::make_shared<shell::Favourites>();
        for (const QString& word : words) {
            likeAc->append(toolkit::makeRef(records::FavouriteItem{
                .mp3 = "ClassAsset/272/Word/1.mp3", .jSub = word, .cSub = "词", .lSub = "go"}));
        }
        keep(Config::Key::likeAc, likeAc);
    }

    // Needs the favourites on screen with at least one row. It returns while the looped word is
    // sounding, so silence found later comes from what the test did next, not from the list
    // running out.
    void loopFavourites()
    {
        learner.tap("loopBtn");
        learner.tap("likeList/row0");
        waitToHear("Word/1");
    }
};

TEST_F(LessonPanel, ShowsFavouritesThenNotesWordsAndLines)
{
    openFirstLesson();
    learner.tap("notesBtn");
    learner.tap("collect");
    EXPECT_TRUE(learner.reads(Config::text("lesson.panel.noFavourites")));
    // With no rows there is nothing to loop, so the button has to stay in state 0 after the tap.
    learner.tap("loopBtn");
    EXPECT_EQ(player().messageGroup()->loopBtn()->btnState(), 0);

    learner.tap("key");
    EXPECT_EQ(learner.textOf("normalLabel"), "\n注释");
    learner.tap("sub");
    EXPECT_EQ(row(0), "ねこ\nneko\n猫");
    // A word without a middle line keeps an empty one in its row model, hence the two newlines in
    // a row.
    EXPECT_EQ(player().messageGroup()->likeList()->rows()->at(1)->sub(), "いぬ\n\n狗");
    EXPECT_FALSE(learner.sees("delBtn"));
    learner.tap("collect");
    // Row 2 is the first line of the second page, so this list runs across pages, unlike the
    // player's own subtitle rows.
    EXPECT_EQ(row(2), "さん\nsan\n三");
    // The panel stays open during the switch, so the row has to be redrawn in place and not just
    // at the next opening.
    flipSwitch("lmControl");
    EXPECT_EQ(row(2), "さん\n三");

    // The button that opens the panel in the other tests closes it when it is already showing.
    learner.tap("keyBtn");
    EXPECT_FALSE(learner.sees("messageGroup"));
}

// Covers two showings of the panel. In the first, a tapped row pauses the running player, and
// closing the panel leaves it paused. The learner then starts the player again, and the second
// showing has to pause it anew.
TEST_F(LessonPanel, PlayingPausesThePlayerOncePerShowing)
{
    openFirstLesson();
    learner.tap("keyBtn");
    learner.tap("sub");
    waitToHear("sound/1-1");

    learner.tap("likeList/row1");
    // Ten seconds is well beyond the player's longest own pause of about 3 s, so a player that was
    // still running would have added a sound to the list.
    learner.wait(10s);
    EXPECT_THAT(soundsPlayed(), ElementsAre("sound/1-1", "Word/2"));
    EXPECT_EQ(player().messageGroup()->playBtn()->btnState(), 0);

    learner.tap("playBtn");
    waitToHear("Word/2");
    learner.tap("messageGroup/close");
    EXPECT_EQ(sound(), "");
    EXPECT_TRUE(player().controlBtn()->isStop());

    learner.tap("play");
    learner.tap("important");
    learner.tap("playBtn");
    EXPECT_TRUE(player().controlBtn()->isStop());
}

TEST_F(LessonPanel, LoopsFromTheTappedRowAndForgivesARowBeyondTheList)
{
    openFirstLesson();
    learner.tap("keyBtn");
    learner.tap("sub");
    learner.tap("collect");
    learner.tap("likeList/row1");
    // Lets the tapped line start sounding before the loop begins; the expected list counts it as
    // the first of two "sound/1-2".
    moment();
    learner.tap("loopBtn");
    learner.waitUntil([&] { return soundsPlayed().size() == 4; });
    // The tap gives the first 1-2, the loop begins again at that same row, goes on to 2-1, and
    // wraps round to 1-1.
    EXPECT_THAT(soundsPlayed(), ElementsAre("sound/1-2", "sound/1-2", "sound/2-1", "sound/1-1"));

    // Row 2 is selected among the lines when the list changes to the words. The change silences
    // the line, and playing then starts at the first word instead of using the old index.
    learner.tap("likeList/row2");
    learner.tap("sub");
    moment();
    EXPECT_EQ(sound(), "");
    learner.tap("playBtn");
    moment();
    EXPECT_EQ(sound(), "Word/1");
}

TEST_F(LessonPanel, KeepsThePlayingRowInView)
{
    // Restored before opening, because this test needs a lesson with at least ten words.
    device.files.restore("XML/272.xml");
    openFirstLesson();
    learner.tap("keyBtn");
    learner.tap("sub");
    learner.tap("loopBtn");
    learner.tap("playBtn");
    waitToHear("Word/10");
    // Rows count from 0 and sounds from 1, so Word/10 belongs to row9. The later wait for Word/1
    // checks the scroll back to the top when the loop wraps.
    EXPECT_TRUE(learner.sees("likeList/row9"));
    waitToHear("Word/1");
    EXPECT_TRUE(learner.sees("likeList/row0"));
}

TEST_F(LessonPanel, TurnsToTheNextLessonWithThePlayer)
{
    openFirstLesson();
    learner.tap("keyBtn");
    learner.tap("key");
    back();
    skipToEnd();
    learner.tap("next");
    learner.waitFor("notesBtn");
    learner.tap("notesBtn");
    EXPECT_EQ(learner.textOf("normalLabel"), '\n' + DownLoad::getInstance().lesson().important);
    // Without this check the test could pass on a stale lesson, since the label and the loaded
    // lesson would still agree with each other.
    EXPECT_FALSE(learner.reads("注释"));
}

// Runs from the home view with no lesson open, so the panel has no notes to offer and its words
// list reads as empty at the end.
TEST_F(LessonPanel, FavouritesFollowTheRomajiSwitchAndAreDeletedForGood)
{
    keepFavourites({"あ", "い"});
    startIn("en");
    learner.tap("keyBtn");
    EXPECT_FALSE(learner.sees("key"));
    // A single press deletes nothing: the first favourite is still there, with its romaji line
    // showing.
    learner.tap("delBtn");
    EXPECT_EQ(row(0), "あ\ngo\n词");
    learner.tap("messageGroup/close");
    flipSwitch("lmControl");
    learner.tap("keyBtn");
    EXPECT_EQ(row(0), "あ\n词");

    learner.tap("row0");
    moment();
    // The first press silences the playing row, and the row is gone after the second.
    learner.tap("delBtn");
    EXPECT_EQ(sound(), "");
    learner.tap("delBtn");
    EXPECT_EQ(row(0), "い\n词");
    // Reads the stored list and not the one on screen, to show that the deletion was saved: two
    // favourites were kept and one is left.
    EXPECT_EQ((*saved<FavouritesRef>(Config::Key::likeAc))->count(), 1);

    learner.tap("sub");
    EXPECT_TRUE(learner.reads(Config::text("lesson.panel.nothing")));
}

// Checks two ways of losing the view: leaving the lesson with the back key, and a lesson opening
// on top of the home view.
TEST_F(LessonPanel, TheMenusFavouritesFallSilentWhenTheirViewLeavesOrIsCovered)
{
    keepFavourites({"あ"});
    openFirstLesson();
    learner.tap("tabBar/list");
    learner.open("menu");
    learner.tap("collectFile");
    loopFavourites();
    back();
    back();
    EXPECT_FALSE(isInLesson());
    EXPECT_EQ(sound(), "");

    // The delay keeps the lesson from opening at once, which leaves time to open the favourites
    // and start the loop on the home view first.
    device.http.latency = 200ms;
    learner.tap("tile2");
    learner.tap("keyBtn");
    loopFavourites();
    // If the lesson had already opened, the silence checked below would prove nothing about being
    // covered.
    ASSERT_FALSE(isInLesson());
    learner.waitUntil([this] { return isInLesson(); });
    EXPECT_EQ(sound(), "");
    back();
    EXPECT_TRUE(learner.sees("tile2"));
}

TEST_F(LessonPanel, TheBackKeyLeavesAWayOutOfTheMenusFavouritesAndChooserOnEveryView)
{
    // Pairs a way of reaching a view with the control that opens the menu there; the last host
    // uses a different control from the other two.
    const std::pair<std::function<void()>, QString> hosts[] = {
        {[this] { startIn("cn"); }, "menu"},
        {[this] { openFirstLesson(); }, "menu"},
        {[this] { startIn("vi"); }, "slid"},
    };
    const std::pair<QString, QString> overlays[] = {{"collectFile", "messageGroup"},
                                                    {"langueBtn", "langueView"}};
    for (const auto& [reachHost, menuControl] : hosts) {
        reachHost();
        for (const auto& [entry, overlay] : overlays) {
            learner.open(menuControl);
            learner.tap(entry);
            back();
            // No view's back key closes the favourites, and only the home view's closes the chooser.
            if (learner.sees(overlay))
                learner.tap(overlay + "/close");
            else
                back();
            // Whichever layer the first back key closed, the second step has to bring the menu's
            // control back into sight.
            EXPECT_TRUE(learner.sees(menuControl)) << overlay;
        }
    }
}

TEST_F(LessonPanel, NotesInMarkupAreSizedForTheScreen)
{
    // Set before the lesson opens. A fontSize of 1 becomes 30.5 in the loaded notes, which is 915
    // / 30, and is drawn in whole pixels as 31.
    device.system.about.screen = {420, 915};
    device.files.replace("XML/272.xml", lessonFile(twoPages, R"(<p><span fontSize="1">大字</span></p>)"));
    openFirstLesson();
    learner.tap("keyBtn");
    learner.tap("key");

    EXPECT_TRUE(DownLoad::getInstance().lesson().important.contains(R"(fontSize="30.5")"));
    EXPECT_TRUE(learner.find("keyLabel").property("text").toString().contains(R"(font-size:31px;">大字)"));
}

TEST(TextFlow, PlainNotesDrawWhatTheyQuoteInJapaneseInTheJapaneseFace)
{
    const auto japanese = [](const QString& text) {
        return R"(<span style="font-family:'kan';">)" + text + "</span>";
    };
    // The brackets stay outside the span. Quoted text holding kana gets the face, while 「一」, a
    // lone kanji, and text outside quotes do not. Markup characters are escaped, newlines become
    // breaks, and an unclosed bracket is left as it is.
    const std::pair<QString, QString> cases[] = {
        {"「私(わたし)はニナです。」我是妮娜。", "「" + japanese("私(わたし)はニナです。") + "」我是妮娜。"},
        {"「AはB」「一」「です」", "「" + japanese("AはB") + "」「一」「" + japanese("です") + "」"},
        {"\n<b>「だ」&\n「", "<br/>&lt;b&gt;「" + japanese("だ") + "」&amp;<br/>「"},
    };
    for (const auto& [notes, html] : cases)
        EXPECT_EQ(richTextOfPlain(notes, "kan"), html) << notes;
}

TEST(TextFlow, KeepsOnlyWhatIsSafe)
{
    // Text that is not one well-formed element, or that declares a document type, yields no result
    // at all. In accepted notes the prefix is dropped, 0xFF0000 turns into #ff0000, an img shrinks
    // to an empty span without its attributes, and escaped text stays escaped.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"plain <b>text</b>", std::nullopt},
        {R"(<p fontSize="20">unclosed)", std::nullopt},
        {R"(<!DOCTYPE a [<!ENTITY e "x">]><p fontSize="20">&e;</p>)", std::nullopt},
        {R"(<f:p fontSize="20">a<f:br/><f:span color="0xFF0000" fontWeight="bold">b</f:span></f:p>)",
         R"(<p style="font-size:20px;">a<br/><span style="color:#ff0000;font-weight:bold;">b</span></p>)"},
        {R"x(<img fontSize="x" source="http://a/b" color="red;background:url(c)"/>&lt;img src=d&gt;)x",
         R"(<span style=""></span>&lt;img src=d&gt;)"},
    };
    // An accepted body is expected inside one outer div; a refused one stays nullopt.
    for (const auto& [notes, body] : cases)
        EXPECT_EQ(richTextOf(notes), body ? std::optional(R"(<div style="">)" + *body + "</div>") : body)
            << notes;
}

} // namespace
} // namespace lessons
