// The built program on a real display, with the real server, store and sound, driven from outside.

#include "support/desktop.h"
#include "support/printers.h"
#include "support/real_app.h"
#include "support/screen_reader.h"
#include "support/sound_room.h"

#include <QJsonDocument>
#include <QTest>

namespace journeys {
namespace {

class RealProgram : public testing::Test {
protected:
    void tap(const QString& text) { desktop.click(reader.waitFor(text).place.center()); }
    void leaveThroughTheExitDialog()
    {
        reader.waitFor("日语课程");
        desktop.pressKey("Escape");
        tap("是的");
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return app.process().state() == QProcess::NotRunning; }, 30'000));
        EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.process().exitCode(), 0);
        EXPECT_THAT(app.process().readAllStandardError().toStdString(),
                    testing::Not(testing::HasSubstr("qrc:")));
    }
    void agree()
    {
        app.launch();
        reader.waitFor("不同意");
        for (const auto& control : reader.controls()) {
            if (control.name == "同意")
                desktop.click(control.place.center());
        }
    }

    support::Desktop desktop;
    support::SoundRoom room;
    support::ScreenReader reader;
    support::LocalServer server;
    support::RealApp app{server};
};

TEST_F(RealProgram, TypedFeedbackReachesTheServer)
{
    agree();
    tap("菜单");
    tap("问题反馈");
    tap("请写下");
    desktop.type("Is \"wo\" <really> silent?");
    tap("提交");
    reader.waitFor("提交成功");

    const QJsonDocument record = QJsonDocument::fromJson(support::readFile(server.recordsFile()));
    EXPECT_EQ(record["fields"]["field_3"].toString(), "Is \"wo\" <really> silent?");
    EXPECT_TRUE(record["fields"]["field_8"].toString().endsWith("_com.tovexa.sorvane"));

    desktop.pressKey("Escape");
    desktop.pressKey("Escape");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !reader.reads("选择母语"); }, 30'000));
    leaveThroughTheExitDialog();
}

} // namespace
} // namespace journeys
