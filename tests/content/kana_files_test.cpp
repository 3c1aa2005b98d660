/*
 * Checks the kana files of every edition against the table of rows and against the sounds,
 * pictures and strokes that they name. Most tests hand a check to the fixture, which loads each
 * row's file and calls the check once per kana. The kana chart is tested on its own and then
 * matched with the rows it opens. The three pages of basics reuse the fixture's loader, but run
 * only for the editions that have a suite for them.
 */
#include "package.h"

#include <QRegularExpression>
#include <QSet>

using namespace package;

namespace {

// Rows up to this number have stroke pictures and keep their tips under a name that depends on the
// language. Later rows have no picture and keep their tips in lmSub.
constexpr int lastBasicRow = 235;
// Counts the marks # and & around the kana too, since the marked text is what gets measured.
constexpr int longestWord = 12;

/// The number of each row's file and of its kana, in the order of the chart.
const QList<std::pair<int, int>> rows{{225, 5}, {226, 5}, {227, 5}, {228, 5}, {229, 5}, {230, 5}, {231, 5},
                                      {232, 3}, {233, 5}, {234, 2}, {235, 1}, {325, 5}, {326, 5}, {327, 5},
                                      {328, 5}, {329, 5}, {425, 3}, {426, 3}, {427, 3}, {428, 3}, {429, 3},
                                      {430, 3}, {431, 3}, {432, 3}, {433, 3}, {434, 3}, {435, 3}};

class KanaFiles : public testing::TestWithParam<Edition> {
protected:
    // The folder is put directly before "kana/", so it must be empty or end in a slash.
    pugi::xml_document kanaFile(int number) const
    {
        return load(packaged(QString("%1kana/%2.xml").arg(GetParam().folder).arg(number)));
    }

    // An assertion or return inside the check ends it for one kana only, and the walk continues
    // with the next.
    void
    forEachKana(const std::function<void(int row, pugi::xml_node slide, pugi::xml_node kana)>& check) const
    {
        for (const auto& [number, size] : rows) {
            // The nodes passed to the check point into this document, so they must not be kept
            // after the row is done.
            const pugi::xml_document file = kanaFile(number);
            const QList<pugi::xml_node> slides = children(file.child("xml"), "slides");
            // A wrong count is reported without stopping, so the slides that do exist are still
            // checked.
            EXPECT_EQ(slides.size(), size) << "row " << number;
            for (const pugi::xml_node slide : slides) {
                SCOPED_TRACE(slide.child("dialogLines").attribute("jpSub").value());
                check(number, slide, slide.child("dialogLines"));
            }
        }
    }
};

TEST_P(KanaFiles, TheChartHasItsStepsAndTrophies)
{
    const pugi::xml_document chart = load(packaged(GetParam().folder + "kanaHome.xml"));
    QString road;
    for (const pugi::xml_node part : chart.child("xml").children("Asset")) {
        EXPECT_EQ(attribute(part, "text").split('\n', Qt::SkipEmptyParts).size(), 2);
        for (const pugi::xml_node step : part.children("navigatorClass")) {
            EXPECT_TRUE(has(step, {"type", "title"}));
            // Types 0, 1 and 2 become B, R and T, so a part with the types 0, 1, 1, 2 adds "BRRT".
            road += QString("BRT").at(step.attribute("type").as_int());
        }
        EXPECT_TRUE(isPicture(packaged("Asset/Exam/" + attribute(part.last_child(), "edward"))));
        road += '/';
    }
    // Both roads have 5 + 6 + 5 + 7 + 4 = 27 R steps, one for each entry in the table of rows.
    // They differ only in the three B steps.
    EXPECT_EQ(road.toStdString(), GetParam().hasBasics() ? "BRRRRRT/RRRRRRT/BRRRRRT/BRRRRRRRT/RRRRT/"
                                                         : "RRRRRT/RRRRRRT/RRRRRT/RRRRRRRT/RRRRT/");
}

TEST_P(KanaFiles, EachRowStepShowsTheRowThatItOpens)
{
    const pugi::xml_document chart = load(packaged(GetParam().folder + "kanaHome.xml"));
    const pugi::xpath_node_set steps = chart.select_nodes("//navigatorClass[@type='1']");
    // The loop below indexes the steps by row, so a different count has to end the test here.
    ASSERT_EQ(std::ssize(steps), rows.size());
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const pugi::xml_document file = kanaFile(rows[index].first);
        // Takes the part before the slash: か/カ gives か.
        const QString first = attribute(file.select_node("//dialogLines").node(), "jpSub").section('/', 0, 0);
        EXPECT_EQ(attribute(steps[index].node(), "showTitle"), first);
    }
}

TEST_P(KanaFiles, EveryKanaHasItsOwnRomajiAndSound)
{
    QSet<QString> readings;
    forEachKana([&](int, pugi::xml_node, pugi::xml_node kana) {
        const QString romaji = attribute(kana, "cnSub");
        // For か/カ with the romaji ka this expects か*カ*ka.
        EXPECT_EQ(attribute(kana, "practiseSub"), attribute(kana, "jpSub").replace('/', '*') + '*' + romaji);
        EXPECT_TRUE(isSound(packaged("Asset/kana/sound/" + romaji + ".mp3")));
        readings << romaji;
    });
    // The rows add up to 46 + 25 + 33 = 104 kana. A romaji used twice would enter the set once and
    // make the total fall short.
    EXPECT_EQ(readings.size(), 104);
}

TEST_P(KanaFiles, TheBasicKanaHaveStrokes)
{
    forEachKana([](int row, pugi::xml_node slide, pugi::xml_node) {
        const QString picture = attribute(slide, "pictureUrl");
        // The picture must be absent in exactly the rows after the last basic one; a gap in a
        // basic row fails as well.
        ASSERT_EQ(picture.isEmpty(), row > lastBasicRow);
        if (picture.isEmpty())
            return;
        EXPECT_TRUE(isPicture(packaged(picture)));
        // A picture ending in /225-1.jpg gives 225-1, which leads to the stroke files 225-1-1.svg
        // and 225-1-2.svg.
        const QString name = QRegularExpression(R"(/(\d+-\d+)\.jpg$)").match(picture).captured(1);
        for (const char* script : {"-1.svg", "-2.svg"})
            EXPECT_TRUE(load(packaged("Asset/jpWrite/swf/" + name + script)).select_node("//path[@d]"));
    });
}

TEST_P(KanaFiles, TipsAreWhereTheLanguageLooksForThem)
{
    const Edition& edition = GetParam();
    QSet<QString> tips;
    forEachKana([&](int row, pugi::xml_node, pugi::xml_node kana) {
        const QString basicTip = edition.isChinese() ? "cnLmSub" : edition.code + "LmSub";
        const QString tip = attribute(kana, row <= lastBasicRow ? basicTip : "lmSub");
        if (tip.isEmpty())
            return;
        // English tips are paths of pictures, while those of other languages are text and must not
        // mention a jpg.
        EXPECT_TRUE(edition.code == "en" ? bool(isPicture(packaged(tip))) : !tip.contains("jpg"));
        tips << tip;
    });
    // Chinese editions need a different tip for each of the 104 kana, the others just for the 46
    // basic ones. Since this is a set, a repeated tip lowers the count.
    EXPECT_EQ(tips.size(), edition.isChinese() ? 104 : 46);
}

TEST_P(KanaFiles, ExampleWordsAreMarkedTranslatedAndSpoken)
{
    int words = 0;
    forEachKana([&](int, pugi::xml_node slide, pugi::xml_node kana) {
        // For か/カ the pattern is #(か|カ)&, so a word may be marked in either script.
        const QRegularExpression marked("#(" + attribute(kana, "jpSub").replace('/', '|') + ")&");
        for (const pugi::xml_node wordSlide : slide.child("wordList").children("slides")) {
            const pugi::xml_node word = wordSlide.child("dialogLines");
            EXPECT_TRUE(has(word, {"cn", "ln", "wordType"}));
            EXPECT_TRUE(attribute(word, "ph").contains(marked));
            EXPECT_LE(attribute(word, "ph").size(), longestWord);
            EXPECT_TRUE(isSound(packaged("Asset/kana/word" + attribute(word, "mp3"))));
            ++words;
        }
    });
    // Keeps the test from passing when the word lists are empty and the inner loop never runs.
    EXPECT_GT(words, 200);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, KanaFiles, testing::ValuesIn(editions));

// A type of its own lets these tests run with fewer editions than the rest of the fixture's tests.
class BasicsFiles : public KanaFiles {};

TEST_P(BasicsFiles, EveryGroupOfWordsHasItsSounds)
{
    for (const int number : {1, 2, 3}) {
        const pugi::xml_document page = kanaFile(number);
        EXPECT_TRUE(page.select_node("/xml/UIAsset/UI[@type='txt']/@content"));
        // The sounds and the groups are matched by number alone: as many wordSound elements as
        // slides.
        EXPECT_EQ(page.select_nodes("//UI[@type='wordSound']").size(),
                  page.select_nodes("/xml/slides").size());
        for (const pugi::xpath_node& line : page.select_nodes("/xml/slides/dialogLines")) {
            EXPECT_TRUE(has(line.node(), {"jpSub", "cnSub"}));
            EXPECT_TRUE(isSound(packaged("Asset/kana/sound" + attribute(line.node(), "mp3Url"))));
        }
    }
}

// The editions are chosen by position, so reordering that list changes which ones are tested here.
INSTANTIATE_TEST_SUITE_P(ChineseEnglishAndFrench, BasicsFiles, testing::ValuesIn(editions.first(4)));

} // namespace
