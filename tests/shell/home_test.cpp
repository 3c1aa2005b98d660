#include "shell/home/sorvane_janpanese_view.h"
#include "shell/notice/custom_advertise.h"
#include "support/app_test.h"
#include "support/scene.h"

namespace shell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Home : public support::AppTest {
protected:
    toolkit::PanelList<HomePageRender>& tiles() { return *view<SorvaneJanpaneseView>().homePageList(); }
    void announce(const QByteArray& notice) { device.http.serve("newClass/news/GJp67.xml", notice); }
};

TEST_F(Home, ListsTheChartAndTheLessonsAndKeepsTheirProgress)
{
    startIn("fr");
    ASSERT_EQ(tiles().count(), 37);
    EXPECT_TRUE(learner.reads("Leçon 1"));
    EXPECT_EQ(tiles().at(36)->data().num, 35);
    EXPECT_EQ(tiles().at(0)->topRect(), 0);
    EXPECT_EQ(tiles().at(2)->topRect(), 0.9);
    EXPECT_FALSE(device.clock.isAnimating());

    tiles().at(2)->data().loadRate = 0.25;
    Config::per().save();
    device.files.hide("FrXML/navigator.xml");
    restart();
    EXPECT_NEAR(learner.find("tile2/topRect").height(), 0.675 * learner.find("tile2").height(), 0.01);

    learner.scrollTo("homePageList", "storeLabel");
    learner.tap("storeLabel");
    EXPECT_THAT(device.system.opened, ElementsAre(settings.storePage));
}

TEST_F(Home, EveryTitleIsSetInOneSizeOnPhoneAndTablet)
{
    using namespace support::screens;
    for (const QSize screen : {tallPhone, tablet}) {
        device.system.about.screen = screen;
        startIn("fr");
        for (int index = 0; index < tiles().count(); ++index) {
            const QString tile = QString("tile%1").arg(index);
            learner.scrollTo("homePageList", tile);
            const QQuickItem& title = learner.find(tile + "/tileTitle");
            const QString where =
                QString("%1 on %2 px").arg(title.property("text").toString()).arg(screen.width());
            EXPECT_FALSE(support::scene::isShrunk(&title)) << where;
            EXPECT_FALSE(support::scene::isClipped(&title)) << where;
        }
    }
}

TEST_F(Home, AMissingListStoresNothing)
{
    device.files.hide("XML/navigator.xml");
    startIn("cn");
    EXPECT_EQ(tiles().count(), 0);
    EXPECT_FALSE(device.storeFile.entries.contains("1.0.0cnAc"));
}

TEST(HomeListFile, NumbersRunsOfNestedEntriesAcrossTilesAndFiles)
{
    const auto file = toolkit::XmlDocument::parse(R"(<xml>
        <Asset><navigatorClass type="a"/><navigatorClass type="b"/></Asset>
        <Asset><navigatorClass type="b"/><navigatorClass type="a"/></Asset></xml>)");
    HomeListReader reader;
    QList<int> numbers;
    for (const auto& list : {reader.read(file->root()), reader.read(file->root())}) {
        for (const auto& item : *list)
            numbers += {item->ac[0].num, item->ac[1].num};
    }
    EXPECT_THAT(numbers, ElementsAre(0, 0, 1, 0, 1, 0, 1, 0));
}

TEST_F(Home, TheAppEndsOnlyThroughTheExitDialog)
{
    startIn("cn");
    learner.pressBack();
    EXPECT_TRUE(learner.reads("您确定要退出应用吗？"));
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
        EXPECT_EQ(learner.sees("updateGroup"), expected == Required);
    }
    EXPECT_EQ(device.system.opened, QStringList(3, settings.updatePage));
}

TEST_F(Home, AFailedFetchFallsBackOnTheStoredNotice)
{
    announce(R"(<x><news isUpdate="1"/></x>)");
    startIn("cn");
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
    device.http.isOnline = false;
    startIn("cn");
    EXPECT_FALSE(CustomAdvertise::isCanNet);

    device.http.isOnline = true;
    learner.wait(4s);
    EXPECT_TRUE(CustomAdvertise::isCanNet);
    EXPECT_FALSE(learner.sees("updateGroup"));
    device.http.isOnline = false;
    learner.wait(4s);
    EXPECT_FALSE(CustomAdvertise::isCanNet);
    EXPECT_THROW(CustomAdvertise::getInstance(""), std::invalid_argument);
}

} // namespace
} // namespace shell
