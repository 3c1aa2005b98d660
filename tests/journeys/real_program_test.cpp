// The built program on a real display, with the real server, store and sound, driven from outside.

#include "support/desktop.h"
#include "support/printers.h"
#include "support/real_app.h"
#include "support/screen_reader.h"
#include "support/sound_room.h"

#include <QJsonDocument>
#include <QTest>

#include <httplib.h>

namespace journeys {
namespace {

// Every test here starts the app itself, by agree() or app.launch(), then works it by finding text
// on screen and clicking or typing there. No test looks inside the program; results are read from
// the screen, the sound, the server's record file and the ended process.
class RealProgram : public testing::Test {
protected:
    void tap(const QString& pattern) { desktop.click(reader.waitFor(pattern).place.center()); }
    // The anchors make the whole text match: a bare "a" would also fit any longer text that
    // contains it. The name goes into the pattern unescaped, so it must hold no pattern
    // characters.
    void tapExactly(const QString& name) { tap('^' + name + '$'); }
    void waitUntilGone(const QString& pattern)
    {
        // A failed ASSERT leaves only this helper, so the calling test runs on after the failure
        // is recorded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !reader.reads(pattern); }, 30'000)) << pattern;
    }
    // Must be called with the course list showing or about to show, because Escape is pressed as
    // soon as its title is read.
    void leaveThroughTheExitDialog()
    {
        reader.waitFor("日语课程");
        desktop.pressKey("Escape");
        tap("是的");
        // Exit status and code mean something only once the process has ended, so this wait comes
        // before the checks below.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return app.process().state() == QProcess::NotRunning; }, 30'000));
        EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.process().exitCode(), 0);
        // QML warnings name their source by a qrc: address, so one in the error output points to a
        // broken page even after a normal exit.
        EXPECT_THAT(app.process().readAllStandardError().toStdString(),
                    testing::Not(testing::HasSubstr("qrc:")));
    }
    void agree()
    {
        app.launch();
        tapExactly("同意");
    }

    support::Desktop desktop;
    support::SoundRoom room;
    support::ScreenReader reader;
    // Declared before the app, which is built from it, and optional so that a test can shut the
    // server down halfway.
    std::optional<support::LocalServer> server{std::in_place};
    support::RealApp app{*server};
};

TEST_F(RealProgram, TypedFeedbackReachesTheServer)
{
    agree();
    tap("菜单");
    tap("问题反馈");
    tap("请写下");
    // Quotes and angle brackets have a meaning in JSON and in markup, so they show whether the
    // text arrives unchanged.
    desktop.type("Is \"wo\" <really> silent?");
    tap("提交");
    reader.waitFor("提交成功");

    const QJsonDocument record = QJsonDocument::fromJson(support::readFile(server->recordsFile()));
    EXPECT_EQ(record["fields"]["field_3"].toString(), "Is \"wo\" <really> silent?");
    EXPECT_TRUE(record["fields"]["field_8"].toString().endsWith("_com.tovexa.sorvane"));

    desktop.pressKey("Escape");
    desktop.pressKey("Escape");
    // The exit dialog is asked for only after the page behind the two Escapes has gone.
    waitUntilGone("选择母语");
    leaveThroughTheExitDialog();
}

TEST_F(RealProgram, IsPaintedWholeWhereTheSystemScalesItsPixels)
{
    // At two pixels a point the phone is too tall for this display, so the window shows it shrunk.
    constexpr int pixelsAPoint = 2;
    // Qt reads this variable when a program starts, so it is set before the launch and removed
    // right after.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(pixelsAPoint));
    app.launch();
    qunsetenv("QT_SCALE_FACTOR");
    reader.waitFor("同意");
    const QRect points = reader.waitFor("^Sorvane Japanese$").place;
    // The reader answers in points, but the picture is taken in pixels: a place at (10, 20) sized
    // 200 by 400 becomes (20, 40) sized 400 by 800.
    const QRect window(points.topLeft() * pixelsAPoint, points.size() * pixelsAPoint);

    // The app paints nothing pure black; a window shows that where nothing was painted.
    double unpaintedShare = 1;
    // Runs again until less than 1% of the pixels are black. The share is kept outside so that the
    // failure message can print the last one. An empty picture gives 0/0, which compares false, so
    // the wait goes on.
    const auto isPainted = [&] {
        const QImage picture = desktop.picture(window);
        qsizetype unpainted = 0;
        // The mask drops the alpha bits, so black counts as unpainted whatever its opacity.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                unpainted += (picture.pixel(x, y) & RGB_MASK) == 0;
        unpaintedShare = double(unpainted) / double(picture.width() * picture.height());
        return unpaintedShare < 0.01;
    };
    EXPECT_TRUE(QTest::qWaitFor(isPainted, 10'000)) << unpaintedShare << " of the window is unpainted";
}

TEST_F(RealProgram, ALessonIsHeardAGameIsWonAndAllIsKept)
{
    agree();
    tap("第2课");
    reader.waitFor("返回");
    EXPECT_TRUE(room.hearsSomething());
    desktop.pressKey("Escape");

    tap("五十音图");
    tap("假名与五个元音");
    tap("开始学习");
    reader.waitFor("日语怎么写");
    waitUntilGone("加载中");
    tap("关闭");
    waitUntilGone("关闭");
    tap("あ、い");
    tap("游戏闯关");
    tap("开始游戏");
    // Three tiles belong to each of the five vowels, hiragana, katakana and Latin letters, and are
    // tapped one group after another, in changing order.
    for (const QString face :
         {"あ", "ア", "a", "イ", "i", "い", "u", "う", "ウ", "え", "エ", "e", "お", "オ", "o"})
        tapExactly(face);
    reader.waitFor("闯关成功");
    tap("继续学习");
    waitUntilGone("关闭");
    tap("返回");
    leaveThroughTheExitDialog();

    // With its server gone, the lesson can only come from the device.
    server.reset();
    app.launch("fr");
    tap("第2课");
    reader.waitFor("返回");
    EXPECT_TRUE(room.hearsSomething());
    desktop.pressKey("Escape");
    tap("五十音图");
    tap("か、き");
    reader.waitFor("カ、キ");
    // Looked for only after the next row's page has been read, since an absent text proves nothing
    // while the page is still to come. Its absence shows that the game won before the restart
    // still counts.
    EXPECT_FALSE(reader.reads("请先点亮"));
}

TEST(RealProgramBesideANotice, LeavesAPhoneStorePageAloneWithoutAWord)
{
    support::Desktop desktop;
    support::SoundRoom room;
    support::ScreenReader reader;
    const support::LocalServer server(support::serverFolder(), [](httplib::Server& http) {
        http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            // Unhandled lets the server go on to its usual routes, so only the notice is replaced.
            if (request.path != "/newClass/news/GJp67.xml")
                return httplib::Server::HandlerResponse::Unhandled;
            response.set_content(R"(<xml><news isUpdate="1"/></xml>)", "text/xml");
            return httplib::Server::HandlerResponse::Handled;
        });
    });
    support::RealApp app(server);
    const auto tap = [&](const QString& pattern) { desktop.click(reader.waitFor(pattern).place.center()); };

    // The built-in update page is in a phone's store.
    app.launch();
    tap("^同意$");
    tap("^立即更新$");
    tap("^关闭$");
    reader.waitFor("日语课程");
    desktop.pressKey("Escape");
    tap("^是的$");
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.process().state() == QProcess::NotRunning; }, 30'000));
    // Stricter than the check in the fixture: here a single line of error output fails the test.
    EXPECT_EQ(app.process().readAllStandardError(), "");
}

} // namespace
} // namespace journeys
