/*
 * Checks what the app settles while it starts: language, content folder, device class, start
 * picture, stored texts, launch count and first view. The first two tests call the deciding
 * functions directly, while the StartUp tests run the whole app. Those change the fake device or
 * its store, start or restart the app, and look at what it shows, reads, writes and requests. The
 * device outlives a run, so what one run saves is there for the next.
 */
#include "shell/startup/app_data.h"
#include "shell/startup/mother_language.h"
#include "shell/startup/splash_screen_image_source_png.h"
#include "shell/view_names.h"
#include "support/app_test.h"

namespace shell {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

TEST(MotherLanguage, FollowsTheDevice)
{
    const struct {
        QString language, preferred, code, folder;
        bool isKanaOnly;
    } cases[] = {
        {"zh-TW", "", "trcn", "TrXML/", false}, {"zh-CN", "vi", "cn", "XML/", false},
        {"ja", "", "jp", "EnXML/", true},       {"ko", "", "ko", "KoXML/", false},
        {"fr", "", "fr", "FrXML/", false},      {"id", "id-ID", "en", "EnXML/", false},
        {"xu", "vi-VN", "vi", "ViXML/", true},  {"xu", "zh-HK", "trcn", "TrXML/", false},
        {"xu", "th", "th", "EnXML/", true},
    };
    // In these rows the preferred language decides only where the language is "xu": zh-CN with vi
    // preferred stays cn, but xu with vi-VN gives vi. The folder does not tell the kana-only flag:
    // en, jp and th all read EnXML/, yet en is not kana only.
    for (const auto& [language, preferred, code, folder, isKanaOnly] : cases) {
        EXPECT_EQ(motherLanguageOf({.language = language, .preferredLanguages = {preferred}}), code);
        EXPECT_EQ(contentFolderOf(code), folder);
        EXPECT_EQ(isKanaOnlyLanguage(code), isKanaOnly) << code;
    }
    EXPECT_EQ(motherLanguageOf({}), "en");
}

using Screens = support::RuntimeTest;

TEST_F(Screens, DecideTheDeviceClassAndTheStartPicture)
{
    const struct {
        QString system;
        QSize screen;
        PhoneType type;
        qreal usableWidth;
        QString splash;
    } cases[] = {
        {"Android", {1000, 2150}, PhoneType::PhoneX, 1000, "ios"},
        {"Android", {1000, 1620}, PhoneType::Pad, 800, "ios"},
        {"iPhone", {750, 1334}, PhoneType::Other, 750, "phone6"},
        {"iPhone", {1125, 2436}, PhoneType::PhoneX, 1125, "phoneX"},
        {"iPad", {1125, 2436}, PhoneType::PhoneX, 1125, "pad"},
        {"Windows 10", {1920, 1080}, PhoneType::Pad, 546.4, "ios"},
    };
    // The type goes with the screen's shape and not with the system's name: an iPad of 1125 by
    // 2436 is PhoneX too, though its picture is "pad". The Pad rows alone use less than the full
    // width, such as 800 of 1000.
    for (const auto& [system, screen, type, usableWidth, splash] : cases) {
        device.system.about.systemName = system;
        device.system.about.screen = screen;
        EXPECT_EQ(Config::isPhonType(), type);
        EXPECT_DOUBLE_EQ(Config::nScreenWidth(), usableWidth);
        EXPECT_EQ(SplashScreenImageSourcePNG::getImageClass(), "Asset/splash/" + splash + ".png");
        Config::reset();
    }
}

using StartUp = support::AppTest;

TEST_F(StartUp, LaterStartsFindTheLanguageTheTextsAndTheLaunchCount)
{
    start();
    EXPECT_EQ(Config::text("exit.one"), "您确定要退出应用吗？");
    EXPECT_TRUE(saved<toolkit::Ref<Favourites>>("newLikeAc"));

    device.system.about.language = "fr";
    device.files.pathsRead.clear();
    restart();
    // The first start stored the texts, so this one needs no file for them, and it stays Chinese
    // although the device now says French.
    EXPECT_EQ(Config::text("exit.two"), "不退出");
    EXPECT_THAT(device.files.pathsRead, Not(Contains("language.xml")));
    // The fake clock's first moment, 09:05:02 on 7 March 2024, written without leading zeros; the
    // second start has not replaced it.
    EXPECT_EQ(APPData::installTime, "2024-3-7 9:5:2");
    EXPECT_EQ(saved<unsigned>("loginTime"), 2);

    device.system.about.appVersion = "1.1.0";
    restart();
    // The list was not emptied again, but the second start left language.xml out, so finding it
    // here shows that a new version reads it afresh.
    EXPECT_THAT(device.files.pathsRead, IsSupersetOf({"language.xml", "XML/navigator.xml"}));
}

TEST_F(StartUp, TheFirstViewIsKnownBeforeTheStartRuns)
{
    const struct {
        QString stored, deviceLanguage, view;
    } cases[] = {
        {"", "zh-CN", views::home},
        {"", "vi", views::kanaChart},
        {"ko", "vi", views::home},
        {"jp", "zh-CN", views::kanaChart},
    };
    for (const auto& [stored, deviceLanguage, view] : cases) {
        // The end of a run can itself write to the store, so it comes before the stored language
        // is changed.
        end();
        device.storeFile.entries.remove("localLangue");
        if (!stored.isEmpty())
            keep("localLangue", stored);
        device.system.about.language = deviceLanguage;
        device.system.about.preferredLanguages = {deviceLanguage};
        start();
        const QString shown = QString(navigator().activeView()->metaObject()->className()).section("::", -1);
        EXPECT_EQ(shown, view) << qPrintable(stored + deviceLanguage);
        EXPECT_EQ(root().likelyFirstView(), view) << qPrintable(stored + deviceLanguage);
    }
}

TEST_F(StartUp, TheNetworkAndTheLaunchCountsSaveWaitUntilTheFirstViewIsDrawn)
{
    start();
    for (const bool quitsAtOnce : {false, true}) {
        SCOPED_TRACE(quitsAtOnce ? "quits at once" : "stays");
        // launch() ends the previous run after these lists are emptied, so that run must already
        // have saved its count, or its late save would be taken for this one's.
        device.http.requests.clear();
        device.storeFile.keysWritten.clear();
        launch();
        EXPECT_THAT(device.http.requests, IsEmpty());
        EXPECT_THAT(device.storeFile.keysWritten, Not(Contains("loginTime")));
        if (quitsAtOnce) {
            end();
            EXPECT_THAT(device.storeFile.keysWritten, Contains("loginTime"));
            continue;
        }

        learner.wait(toolkit::Navigator::firstViewTime);
        EXPECT_THAT(device.storeFile.keysWritten, Contains("loginTime"));
        QStringList addresses;
        for (const platform::HttpRequest& request : device.http.requests)
            addresses.append(request.url);
        EXPECT_THAT(addresses, IsSupersetOf({Config::getMessageXml(), settings.probeAddress}));
    }
}

TEST_F(StartUp, UnreadableTextsAreTriedAgainAndAnUnknownCodeReadsEnglish)
{
    device.files.replace("language.xml", "<language-APP><cn>");
    startIn("cn");
    EXPECT_TRUE(Config::language.value().isEmpty());

    device.files.restore("language.xml");
    // The app version is unchanged, but the broken file left no texts to reuse, so this start
    // reads the file again.
    restart();
    EXPECT_EQ(Config::text("feed.a"), "问题反馈");
    Config::setMotherLanguage("ru");
    EXPECT_EQ(Config::text("feed.a"), "Feedback");
}

TEST_F(StartUp, OnlyWindowsTakesEveryKeyForTheBackKey)
{
    startIn("cn");
    learner.pressKey(Qt::Key_A, "a");
    EXPECT_FALSE(learner.sees("exitGroup"));

    device.system.about.systemName = "Windows 10";
    restart();
    learner.pressKey(Qt::Key_A, "a");
    EXPECT_TRUE(learner.sees("exitGroup"));
}

} // namespace
} // namespace shell
