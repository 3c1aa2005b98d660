/*
 * Checks the desktop side of the platform layer against real temporary folders: file storage and
 * reading, the settings file, and the facts about the device. Reads answer through the event loop,
 * so that test has to let Qt run before it looks at the results.
 */
#include "platform/qt/desktop_system.h"
#include "platform/qt/disk_files.h"
#include "platform/qt/qt_clock.h"
#include "platform/settings.h"
#include "platform/setup_error.h"
#include "support/paths.h"
#include "support/printers.h"

#include <QTest>

namespace platform {
namespace {

TEST(DiskFiles, StoresOnlyInsideTheNamedFolder)
{
    const QTemporaryDir root;
    QtClock clock;
    DiskFiles files(clock, root.filePath("package"), root.filePath("storage"));

    EXPECT_TRUE(files.store("lessons/273", "/sound/1.mp3", "bytes"));
    EXPECT_EQ(support::readFile(files.storageFolder() + "lessons/273/sound/1.mp3"), "bytes");
    // The first two paths climb out of the lesson's folder, the empty one names no file, and
    // "sound" is a folder since the store above.
    for (const QString path : {"../274/1.mp3", "/a/../../../../1.mp3", "", "sound"})
        EXPECT_FALSE(files.store("lessons/273", path, "bytes")) << path;
    EXPECT_FALSE(files.store("..", "1.mp3", "bytes"));
}

TEST(DiskFiles, DeliversLaterAndNotAtAllOnceCancelled)
{
    QtClock clock;
    DiskFiles files(clock, support::packageFolder(), {});
    QList<bool> found;
    const auto note = [&](const auto& bytes) { found.append(bytes.has_value()); };

    // Had this cancelled read been delivered, the list below would hold a second true.
    files.read("language.xml", note).cancel();
    const Pending present = files.read("language.xml", note);
    const Pending missing = files.read("no-such.xml", note);
    // No callback runs inside read itself, even for a missing file.
    EXPECT_TRUE(found.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return found.size() >= 2; }));
    // The two reads may finish in either order.
    EXPECT_THAT(found, testing::UnorderedElementsAre(true, false));
}

TEST(Settings, AFileOverridesOnlyWhatItNames)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("own.conf");
    support::writeFile(file,
                       "# ours\ncontent_server = https://example.org/newClass\nform_credential = YQ==\n");

    const Settings settings = Settings::load(file);
    // The address gains its closing slash, and the probe address follows it because the file does
    // not name one of its own.
    EXPECT_EQ(settings.contentServer, "https://example.org/newClass/");
    EXPECT_EQ(settings.probeAddress, settings.contentServer);
    EXPECT_EQ(settings.formCredential, "YQ==");
    EXPECT_EQ(settings.formService, Settings::load().formService);

    // The key is misspelt on purpose: an unknown name must stop the loading with its line number,
    // not be passed over.
    support::writeFile(file, "form_credentail = secret\n");
    EXPECT_THAT([&] { Settings::load(file); },
                testing::ThrowsMessage<SetupError>(testing::EndsWith("line 1: not a known setting")));
}

TEST(DesktopSystem, SpeaksOfLocalesAsAPhoneDoesAndKeepsItsId)
{
    const QTemporaryDir folder;
    // Each call builds a new object over the same folder, so the equal ids at the end can only
    // come from what the folder keeps.
    const auto system = [&](const QString& locale) {
        return DesktopSystem({414, 896}, locale, folder.path());
    };

    EXPECT_EQ(system("zh_CN").facts().language, "zh-CN");
    EXPECT_EQ(system("zh-TW").facts().language, "zh-TW");
    // The region is dropped from French but kept for Chinese, while the preferred languages gain
    // one: "vi" becomes "vi-VN".
    EXPECT_EQ(system("fr_CA").facts().language, "fr");
    EXPECT_THAT(system("vi").facts().preferredLanguages, testing::ElementsAre("vi-VN"));

    const QString id = system("en").deviceId();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(system("en").deviceId(), id);
}

} // namespace
} // namespace platform
