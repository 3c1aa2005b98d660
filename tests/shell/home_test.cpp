/*
 * Starts the app on simulated files, network and store, and checks the home page: its tiles and
 * their titles, the exit dialog and the update notice. A start reads the list file and fetches the
 * notice, so a test prepares both before it calls startIn. A restart keeps the store, which is how
 * the tests see what was saved. The list reader is also tested alone, on XML given in the test.
 */
#include "shell/home/sorvane_janpanese_view.h"
#include "shell/notice/custom_advertise.h"
#include "support/app_test.h"
#include "support/scene.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace shell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Home : public support::AppTest {
protected:
    // The list is looked up on each call, because a restart replaces the view.
    toolkit::PanelList<HomePageRender>& tiles() { return *view<SorvaneJanpaneseView>().homePageList(); }
    void announce(const QByteArray& notice) { device.http.serve("newClass/news/GJp67.xml", notice); }
};

TEST_F(Home, ListsTheChartAndTheLessonsAndKeepsTheirProgress)
{
    startIn("fr");
    ASSERT_EQ(tiles().count(), 37);
    EXPECT_TRUE(learner.reads("Leçon 1"));
    // The chart in tile 0 is not part of the lessons' numbering, which starts from 0 at tile 1.
    EXPECT_EQ(tiles().at(36)->data().num, 35);
    EXPECT_EQ(tiles().at(0)->topRect(), 0);
    EXPECT_EQ(tiles().at(2)->topRect(), 0.9);
    // A home page at rest must not keep an animation running.
    EXPECT_FALSE(device.clock.isAnimating());

    tiles().at(2)->data().loadRate = 0.25;
    Config::per().save();
    device.files.hide("FrXML/navigator.xml");
    restart();
    // The saved quarter shortens the cover by a quarter: 0.9 * (1 - 0.25) = 0.675. The list file
    // is hidden by now, so the tiles themselves come from the store too.
    EXPECT_NEAR(learner.find("tile2/topRect").height(), 0.675 * learner.find("tile2").height(), 0.01);

    learner.scrollTo("homePageList", "storeLabel");
    learner.tap("storeLabel");
    EXPECT_THAT(device.system.opened, ElementsAre(settings.storePage));
}

/// The lines that a tile's title takes when it is set at its full size in its box's width.
int linesAtFullSize(const QQuickItem& title)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    QTextLayout layout(title.property("text").toString(), title.property("font").value<QFont>());
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    // Each line needs its width before the next is created, since the width decides where the next
    // one begins. An invalid line means that the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines)
        line.setLineWidth(title.width());
    layout.endLayout();
    return lines;
}

TEST_F(Home, EveryTileHoldsTheLongestTitleUpToTwoLinesAndALongerOneShrinksIntoThem)
{
    using namespace support::screens;
    // The lines of every title's box: the longest title's at full size, up to two.
    const struct {
        const char* language;
        QSize screen;
        int boxLines;
        bool someTitleShrinks;
    } cases[] = {
        {"cn", tallPhone, 1, false}, {"cn", tablet, 1, false}, {"fr", tallPhone, 2, false},
        {"fr", tablet, 2, true},     {"idn", tablet, 2, true},
    };
    for (const auto& [language, screen, boxLines, someTitleShrinks] : cases) {
        SCOPED_TRACE(QString("%1 on %2 px").arg(language).arg(screen.width()).toStdString());
        device.system.about.screen = screen;
        startIn(language);
        int mostLines = 0;
        bool shrinks = false;
        for (int index = 0; index < tiles().count(); ++index) {
            const QString tile = QString("tile%1").arg(index);
            // Brings the tile into view before its title is looked up and measured.
            learner.scrollTo("homePageList", tile);
            const QQuickItem& title = learner.find(tile + "/tileTitle");
            const int lines = linesAtFullSize(title);
            const qreal fullLine = std::ceil(QFontMetricsF(title.property("font").value<QFont>()).height());
            SCOPED_TRACE(title.property("text").toString().toStdString());
            mostLines = std::max(mostLines, lines);
            shrinks = shrinks || lines > 2;
            // All boxes on a screen have the same height, even where a title fills one line of
            // two.
            EXPECT_DOUBLE_EQ(title.height(), boxLines * fullLine);
            EXPECT_EQ(title.property("lineCount").toInt(), std::min(lines, 2));
            // A title that needs three lines at full size must show two and be shrunk; one that
            // needs two keeps its size.
            EXPECT_EQ(support::scene::isShrunk(&title), lines > 2);
            EXPECT_FALSE(support::scene::isClipped(&title));
        }
        // These two checks guard the table itself: if the texts or sizes changed, a case might no
        // longer contain the long titles it is there for.
        EXPECT_EQ(std::min(mostLines, 2), boxLines);
        EXPECT_EQ(shrinks, someTitleShrinks);
    }
}

TEST_F(Home, AMissingListStoresNothing)
{
    device.files.hide("XML/navigator.xml");
    startIn("cn");
    EXPECT_EQ(tiles().count(), 0);
    // A stored list can stand in for a missing file, so an empty one must not get in.
    EXPECT_FALSE(device.storeFile.entries.contains("1.0.0cnAc"));
}

TEST(HomeListFile, NumbersRunsOfNestedEntriesAcrossTilesAndFiles)
{
    const auto file = toolkit::XmlDocument::parse(R"(<xml>
        <Asset><navigatorClass type="a"/><navigatorClass type="b"/></Asset>
        <Asset><navigatorClass type="b"/><navigatorClass type="a"/></Asset></xml>)");
    HomeListReader reader;
    QList<int> numbers;
    // One reader reads the file twice, and the braces guarantee that the reads happen in order.
    for (const auto& list : {reader.read(file->root()), reader.read(file->root())}) {
        for (const auto& item : *list)
            numbers += {item->ac[0].num, item->ac[1].num};
    }
    // A number grows while the type stays the same and returns to 0 when it changes. The types run
    // a, b, b, a and then a, b, b, a again, so the second file's first entry continues the run
    // with 1.
    EXPECT_THAT(numbers, ElementsAre(0, 0, 1, 0, 1, 0, 1, 0));
}

TEST_F(Home, TheAppEndsOnlyThroughTheExitDialog)
{
    startIn("cn");
    learner.pressBack();
    EXPECT_TRUE(learner.reads("您确定要退出应用吗？"));
    // The dialog hides the tiles, and a second back returns to them without ending the app.
    EXPECT_FALSE(learner.sees("tile1"));
    learner.pressBack();
    EXPECT_TRUE(learner.sees("tile1"));
    learner.pressBack();
    learner.tap("cancel");
    EXPECT_FALSE(device.system.hasEnded);
    learner.pressBack();
    learner.tap("confirm");
    EXPECT_TRUE(device.system.hasEnded);
}

TEST_F(Home, TheLastNewsDecidesTheUpdateNotice)
{
    enum Notice { None, Optional, Required };
    const std::pair<QByteArray, Notice> cases[] = {
        {R"(<x><news isUpdate="1"/><news/></x>)", None},
        {R"(<x><news isUpdate="soon"/></x>)", None},
        {"<x/>", None},
        {R"(<x><news isUpdate="1.9"/></x>)", Optional},
        {R"(<x><news isUpdate="2"/></x>)", Required},
        {R"(<x><news isUpdate="-1"/></x>)", Required},
    };
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(file.toStdString());
        announce(file);
        startIn("cn");
        ASSERT_EQ(learner.sees("updateGroup"), expected != None);
        if (expected == None)
            continue;
        EXPECT_EQ(view<SorvaneJanpaneseView>().updateGroup()->updateImg(),
                  expected == Required ? "Asset/mustUpdate.png" : "Asset/update.png");
        learner.tap("openStore");
        learner.open("updateGroup/close");
        // Closing works for an optional update, while a required one stays on the screen.
        EXPECT_EQ(learner.sees("updateGroup"), expected == Required);
    }
    // One optional and two required cases each opened the page once.
    EXPECT_EQ(device.system.opened, QStringList(3, settings.updatePage));
}

TEST_F(Home, AFailedFetchFallsBackOnTheStoredNotice)
{
    announce(R"(<x><news isUpdate="1"/></x>)");
    startIn("cn");
    // In turn: no XML at all, a tag left open, two roots, nested entities, and a well-formed file
    // that is refused for its size. None of them holds a news entry, so accepting one would make
    // the notice disappear.
    for (const QByteArray& bad :
         {QByteArray("not XML"), QByteArray("<x><news></x>"), QByteArray("<x/><x/>"),
          QByteArray(R"(<!DOCTYPE x [<!ENTITY a "aa"><!ENTITY b "&a;&a;">]><x>&b;</x>)"),
          QByteArray("<x>" + QByteArray(1'000'000, ' ') + "</x>")}) {
        announce(bad);
        restart();
        EXPECT_TRUE(learner.sees("updateGroup")) << bad.left(40).toStdString();
    }
}

TEST_F(Home, ReachabilityIsFollowedButTheNoticeIsFetchedOnlyAtTheStart)
{
    announce(R"(<x><news isUpdate="1"/></x>)");
    // The notice is ready on the server, but the app starts offline and cannot fetch it.
    device.http.isOnline = false;
    startIn("cn");
    EXPECT_FALSE(CustomAdvertise::isCanNet);

    device.http.isOnline = true;
    learner.wait(4s);
    EXPECT_TRUE(CustomAdvertise::isCanNet);
    // The connection is back and noticed, yet the notice waits for the next start.
    EXPECT_FALSE(learner.sees("updateGroup"));
    device.http.isOnline = false;
    learner.wait(4s);
    EXPECT_FALSE(CustomAdvertise::isCanNet);
    EXPECT_THROW(CustomAdvertise::getInstance(""), std::invalid_argument);
}

} // namespace
} // namespace shell
