/*
 * Opens pages that hold a single table or verb block and compares the geometry, texts, sounds and
 * marks of the scene with worked values. A case hands openBlock the element and the slides that
 * fill its cells; the helpers then read back whatever page is open at that moment. The separator
 * offsets are read from the items' own properties, so they count from the parent item and not from
 * the page.
 */
#include "kana_study/page_test.h"

namespace kana_study {
namespace {

using records::TableContent;
namespace samples = support::page_samples;

constexpr qreal rowUnit = 56;

class Tables : public PageTest {
protected:
    void openBlock(const records::PageElement& element, const BasicsSlides& slides)
    {
        // A case may open several blocks in a row. The previous page goes first, or a search by
        // name could find its cells along with the new ones.
        if (m_page)
            m_page->remove();
        m_page = &openPage({element}, slides);
    }
    // The block is the second entry of the page's uiList. Its height is divided by 56, so a result
    // of 4 stands for 224.
    qreal countedRows() { return m_page->uiList()->at(1)->property("_allRowHeight").toReal() / rowUnit; }
    QRectF cell(const QString& text) { return rectOf(&showing("cell", text)); }

    QList<qreal> all(const QString& name, const char* property)
    {
        QList<qreal> values;
        for (const QQuickItem* item : learner.findAll(name))
            values.append(item->property(property).toReal());
        return values;
    }
    QStringList marked()
    {
        QStringList texts;
        // A mark can sit in a table cell or in the heading of a verb table, so both are searched.
        // Cells come first in the result, wherever they stand on the page.
        for (QQuickItem* each : learner.findAll("cell") + learner.findAll("topVerb")) {
            if (!support::scene::itemsAt(each, "soundMark").isEmpty())
                texts.append(textIn(each));
        }
        return texts;
    }

private:
    CustomUI* m_page = nullptr;
};

TEST_F(Tables, SharesGiveTheWidthsAndATitleSpansItsRows)
{
    openBlock({"table", samples::table()}, samples::tableSlides());
    EXPECT_EQ(cell("Row").width(), 180);
    // The columns are 180, 90 and 90 wide, a split of 360 into 2:1:1. With the left margin of 20,
    // the third one starts at 20 + 180 + 90 = 290.
    EXPECT_EQ(cell("い i"), QRectF(290, cell("Row").bottom(), 90, cell("あ a").height()));
    EXPECT_EQ(cell("か ka").topLeft(), cell("あ a").bottomLeft());
    EXPECT_EQ(cell("き").height(), cell("か ka").height());
    // Plain ends level with the second row, so its title covers two rows, and Voiced begins beside
    // the third.
    EXPECT_EQ(cell("Plain").bottomRight(), cell("か ka").bottomLeft());
    EXPECT_EQ(cell("が ga").topLeft(), cell("Voiced").topRight());
    EXPECT_DOUBLE_EQ(countedRows(), 4);

    EXPECT_EQ(learner.findAll("separator").size(), 3);
    // Three columns have two lines between them. Counted from the table's edge, 180 and 270 match
    // 200 and 290 on the page.
    EXPECT_THAT(all("toY", "x"), ElementsAre(180, 270));
    EXPECT_THAT(all("toY", "height"), testing::Each(cell("Voiced").bottom() - cell("Row").top()));
}

TEST_F(Tables, MissingTitlesShortenTheHeaderAndDropTheTitleColumn)
{
    // The header stops at the first empty title, so C is left out although it has a text.
    openBlock({"table", TableContent{{{"1", "A"}, {"1", ""}, {"1", "C"}}, {}}}, samples::tableSlides());
    EXPECT_THAT(textsOf("cell"), ElementsAre("A"));
    EXPECT_EQ(countedRows(), 0);

    // Row titles that are all empty take up no column. The first column then begins at the margin
    // and gets two of three shares, 360 * 2 / 3 = 240.
    openBlock({"table", TableContent{{{"2", ""}, {"1", "B"}}, {{}, {}}}}, samples::tableSlides());
    EXPECT_THAT(textsOf("row"), ElementsAre("", "あ a い i", "か ka き"));
    EXPECT_EQ(cell("か ka").left(), 20);
    EXPECT_EQ(cell("か ka").width(), 240);
    EXPECT_DOUBLE_EQ(countedRows(), 2);
}

TEST_F(Tables, OneMarkFollowsTheCellPlayedLast)
{
    openBlock({"table", samples::table()}, samples::tableSlides());
    // The repeated tap must play again. The last two cells play nothing, and must leave both the
    // sound and the mark with が ga.
    for (const char* text : {"あ a", "あ a", "が ga", "き", "Plain"}) {
        learner.tap(showing("cell", text));
        heard();
    }
    EXPECT_THAT(device.speaker.played, ElementsAre(soundOf("a"), soundOf("a"), soundOf("ga")));
    EXPECT_THAT(heard(), ElementsAre(soundOf("ga")));
    EXPECT_THAT(marked(), ElementsAre("が ga"));
}

TEST_F(Tables, OddTablesShowWhatTheyCan)
{
    // Shares and row counts arrive as text and may be zero, empty or huge. 4000000000 is above the
    // signed 32-bit limit of 2147483647; its title takes the three rows there are, and y still
    // follows them.
    const struct {
        records::PageElement element;
        QStringList cells;
    } cases[]{{{"table", TableContent{{{"1", "A"}, {"1", "B"}}, {{"", "x"}}}}, {"A", "B", "x", "あ a"}},
              {{"table", TableContent{{{"0", "A"}, {"", "B"}}, {{"", "x"}}}}, {"A", "B", "x", "あ a"}},
              {{"table", TableContent{{{"1", "A"}, {"1", "B"}}, {{"0", "x"}, {"", "y"}}}},
               {"A", "B", "x", "y", "あ a"}},
              {{"table", TableContent{{{"1", "A"}, {"1", "B"}}, {{"4000000000", "x"}, {"", "y"}}}},
               {"A", "B", "x", "あ a", "か ka", "が ga", "y"}},
              {{"table", "not a table"}, {}},
              {{"verbs", TableContent{{{"1", "A"}}, {{"", "x"}}}}, {"A", "x"}}};

    for (const auto& each : cases) {
        openBlock(each.element, samples::tableSlides());
        EXPECT_EQ(textsOf("cell"), each.cells) << &each - cases;
        // Even with unusable shares, two columns get 360 / 2 = 180 each. For the block without
        // cells this passes on an empty list, so the check of the texts carries that case.
        EXPECT_THAT(all("cell", "width"), testing::Each(testing::Ge(180)));
    }
    // Without a slide, the two column titles and the six persons remain.
    openBlock({"verbs", ""}, {});
    EXPECT_EQ(textsOf("cell").size(), 8);
}

TEST_F(Tables, AVerbTableConjugatesInSixPersonsByDefault)
{
    openBlock({"verbs", ""}, {samples::verbSlide()});
    EXPECT_EQ(learner.textOf("topVerb"), "aimer [eme]\nto like, to love");
    EXPECT_NEAR(learner.find("topVerb").height(), 1.5 * rowUnit, 0.01);
    // The first column gets a third of 380, which is 126.67; the separator beside it lies at the
    // whole number 127.
    EXPECT_NEAR(cell(Config::text("exam.ll")).width(), 380.0 / 3, 0.01);
    EXPECT_EQ(cell("aimons").topLeft(), cell("Nous").topRight());
    // The header and three persons stand above Nous, which makes four rows.
    EXPECT_NEAR(cell("Nous").top() - cell(Config::text("exam.q")).top(), 4 * rowUnit, 0.01);
    EXPECT_DOUBLE_EQ(countedRows(), 7);
    EXPECT_THAT(all("toY", "x"), ElementsAre(0, 127, 380));
    EXPECT_EQ(learner.findAll("toX").size(), 8);

    learner.tap(showing("cell", "aimes"));
    learner.tap(showing("cell", "aimez"));
    // Tapped after aimez, aiment takes over neither the sound nor the mark. The heading then plays
    // its own sound, yet the mark stays on aimez.
    learner.tap(showing("cell", "aiment"));
    EXPECT_THAT(heard(), ElementsAre(soundOf("me")));
    learner.tap("topVerb");
    EXPECT_THAT(heard(), ElementsAre(soundOf("e")));
    EXPECT_THAT(marked(), ElementsAre("aimez"));
}

TEST_F(Tables, AVerbTableFollowsItsTenseItsFormsAndItsOwnColumns)
{
    const records::BasicsList slide = samples::verbSlide().first(4);
    // The list holds pointers, so this changes the record that the table reads even though the
    // list is const.
    slide[0]->tenseNum = 2;
    openBlock({"verbs", ""}, {slide});
    EXPECT_TRUE(learner.reads(Config::text("exam.s")));
    EXPECT_THAT(all("toY", "height"), testing::Each(DoubleNear(4 * rowUnit, 0.01)));
    EXPECT_NEAR(cell("Ils/elles").bottom(), rectOf(&learner.find("verbsTable")).bottom(), 0.01);

    // The empty title leaves no gap: Form sits straight above the row title I.
    openBlock({"verbs", TableContent{{{"1", ""}, {"1", "Form"}}, {{"", "I"}}}}, {slide});
    EXPECT_EQ(cell("Form").bottomLeft(), cell("I").topLeft());
}

} // namespace
} // namespace kana_study
