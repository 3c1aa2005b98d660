/*
 * Opens a basics page for each case and checks through the simulated learner what it shows and
 * plays. A page is built from a list of elements, which sets the blocks and their order, and a
 * list of slides, which the word and table blocks use up from the front. What is shown comes back
 * through the named items of the scene, and what is played through the fake speaker. The fixture
 * starts in Chinese, so a test for another language calls startIn again before it opens its page.
 */
#include "kana_study/page_test.h"

namespace kana_study {
namespace {

using BasicsPage = PageTest;
using records::TableContent;

TEST_F(BasicsPage, TheThreePagesShowEveryTextAndSpeakEveryWord)
{
    for (const int number : {1, 2, 3}) {
        startIn("fr");
        const auto page = kana_files::basicsPage(number);
        openPage(page.uiArray, page.msArray);
        EXPECT_EQ(learner.textOf("titleGroup"), Config::text("home.h") + '\n' + Config::text("home.j"));
        EXPECT_FALSE(learner.sees("audio"));
        // An element here is either a text or a block that takes one slide, so a dropped text or a
        // surplus slide upsets the sum.
        EXPECT_EQ(textsOf("pageText").size() + page.msArray.size(), page.uiArray.size());

        QList<QQuickItem*> buttons = learner.findAll("wordBtn");
        for (const records::BasicsList& slide : page.msArray) {
            for (const auto& word : slide) {
                // The buttons are used up from the front in the order of the words. The assertion
                // stops the test before first() would be called on an empty list.
                ASSERT_FALSE(buttons.isEmpty());
                EXPECT_EQ(textIn(buttons.first()), (word->eSub + ' ' + word->cSub).simplified());
                learner.tap(*buttons.takeFirst());
                EXPECT_THAT(heard(), ElementsAre(word->mp3));
            }
        }
    }
}

TEST_F(BasicsPage, BlocksTakeTheSlidesInOrder)
{
    const QList<records::TableColumn> columns{{"1", "A"}, {"1", "B"}};
    // Each case puts one element before a sound group and gives the number of the slide which that
    // group then shows, that is, how many slides the element has used. Three table rows that lack
    // a number or a text use three slides together, so the 5 beside a blank text does not count.
    // Rows of 2, 1 and 1 use four. A row of 9 asks for more than the six slides there are, and the
    // group stays blank.
    const struct {
        records::PageElement before;
        QString soundGroupShows;
    } cases[]{{{"txt", "Text"}, "0"},
              {{"txtTip", "Tip"}, "0"},
              {{"img", "Asset/sound.png"}, "0"},
              {{"unknown", "?"}, "0"},
              {{"wordSound", ""}, "1"},
              {{"wordNoSound", ""}, "1"},
              {{"verbs", ""}, "1"},
              {{"table", TableContent{columns, {}}}, "0"},
              {{"table", TableContent{columns, {{"", "x"}, {"", "y"}, {"5", ""}}}}, "3"},
              {{"table", TableContent{columns, {{"2", "x"}, {"1", "y"}, {"1", "z"}}}}, "4"},
              {{"table", TableContent{columns, {{"9", "x"}}}}, ""}};

    for (const auto& each : cases) {
        CustomUI& page = openPage({each.before, {"wordSound", ""}}, numberedSlides(6));
        // The element before may be a word group as well, hence last(). The pointer difference
        // prints the index of the failing case.
        EXPECT_EQ(textsOf("wordGroup").last(), each.soundGroupShows) << &each - cases;
        // The list holds one entry more than the page has blocks. An unknown type adds no block,
        // while a table without rows still does.
        EXPECT_EQ(page.uiList()->count(), each.before.type == "unknown" ? 2 : 3);
        page.remove();
    }
}

TEST_F(BasicsPage, TextsAreStyledByTheirType)
{
    const struct {
        QString type;
        int size;
        QColor color;
    } styles[]{{"txtTitle", 20, 0x414546},
               {"txt", 16, 0x4A4A4A},
               {"txtTip", 13, 0x4A4A4A},
               {"txtTitleSmall", 16, 0x48A9EE},
               {"mytxt", 16, 0x4A4A4A}};
    PageElements elements;
    // Each text is its own type name, so that showing() can find the label of a style.
    for (const auto& style : styles)
        elements.append({style.type, style.type});
    openPage(elements, {});

    for (const auto& style : styles) {
        const QQuickItem& label = showing("pageText", style.type);
        const auto font = label.property("font").value<QFont>();
        EXPECT_EQ(font.pixelSize(), style.size);
        EXPECT_EQ(font.italic(), style.type == "txtTip");
        EXPECT_EQ(font.family().startsWith("bold"), style.type == "txtTitle");
        EXPECT_EQ(label.property("color"), style.color);
    }
}

TEST_F(BasicsPage, SilentRowsApplyMarkupOnlyWithAFontTagAndPicturesKeepTheirShape)
{
    // The first two lines go to the silent group and the third to the sound group. Without a font
    // tag the markup is drawn as plain characters, which makes the line wide; with one, just the
    // kana remains and the line is narrow.
    openPage({{"wordNoSound", ""}, {"wordSound", ""}, {"img", "Asset/jpWrite/1-1.jpg"}},
             {{line("<b>あ</b>", "", "a"), line("<font color='#ff0000'>あ</font>")}, {line("ん")}});
    EXPECT_GT(learner.find("wordShow/eSub").property("contentWidth").toReal(), 80);
    EXPECT_LT(learner.find("wordStyleShow/eSub").property("contentWidth").toReal(), 30);
    learner.tap("wordShow");
    learner.tap("wordBtn");
    // The silent group ignores its line's sound "a", and the line in the sound group has no sound.
    EXPECT_THAT(heard(), IsEmpty());

    const QRectF picture = rectOf(&learner.find("pagePicture"));
    // The picture's own y is put into the expected value, so just the left edge and the size are
    // tested: 400 less 30 on both sides gives 340, and half of that is the height.
    EXPECT_EQ(picture, QRectF(30, picture.y(), 340, 170));
}

TEST_F(BasicsPage, EveryWayOutOnlyAsksAndCleaningStopsTheWord)
{
    CustomUI& page = openPage({{"wordSound", ""}}, {{line("あ", "", "a")}});
    learner.tap("wordBtn");
    learner.pressBack();
    learner.tap("close");
    page.backClose();
    // The page raises a request for each way out but keeps running, so the word is still heard
    // until backClean() is called.
    EXPECT_EQ(closeRequests, 3);
    EXPECT_THAT(heard(), ElementsAre(soundOf("a")));

    page.backClean();
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_FALSE(learner.sees("wordBtn"));
}

TEST_F(BasicsPage, APronunciationPageHasItsAudioBarOnlyInChinese)
{
    openPage({}, {}, PageKind::PhoneticUi);
    EXPECT_TRUE(learner.reads(Config::text("home.g")));
    EXPECT_TRUE(learner.sees("audio"));

    startIn("fr");
    openPage({}, {}, PageKind::PhoneticUi);
    EXPECT_FALSE(learner.sees("audio"));
    EXPECT_EQ(learner.find("uiScroller").height(), 740);
}

TEST_F(BasicsPage, AKanaPageMakesTableRowsOfItsKanaAndHasNothingToPlay)
{
    // Four untitled columns and two blank rows. The rows take the first two kana, や and ゆ, which
    // leaves よ for the sound group.
    const TableContent table{{{"1", ""}, {"1", ""}, {"1", ""}, {"2", ""}}, {{}, {}}};
    open<CustomUI>(PageElements{{"table", table}, {"wordSound", ""}}, kana_files::row(rows::ya));
    EXPECT_THAT(textsOf("row"), ElementsAre("", "や ヤ ya 记忆技巧", "ゆ ユ yu 记忆技巧"));
    EXPECT_THAT(textsOf("wordBtn"), ElementsAre("よ/ヨ yo"));

    learner.tap(showing("cell", "ユ"));
    EXPECT_THAT(heard(), ElementsAre(soundOf("yu")));
    learner.tap(showing("cell", "记忆技巧"));
    learner.open("audio/btn");
    // played keeps everything that was started, so a count of one shows that neither the last cell
    // nor the audio button added a sound.
    EXPECT_EQ(device.speaker.played.size(), 1);
}

} // namespace
} // namespace kana_study
