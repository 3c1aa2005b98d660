/*
 * Starts the built program as a child process and judges it from outside, by its exit, its output
 * and its list of needed libraries. The failing starts must end by themselves with a non-zero code
 * and one line on standard error; help must succeed and print to standard output.
 */
#include "support/paths.h"
#include "support/printers.h"

#include <QProcess>

namespace app {
namespace {

TEST(Launch, WhatKeepsTheAppFromStartingIsSaidInOneLine)
{
    const QTemporaryDir folder;
    const QString program = support::programPath("sorvane");
    const QString withoutContent = folder.filePath("a/b/sorvane");
    support::writeFile(withoutContent, support::readFile(program));
    // Without the program's execute permission the copy could not be started at all.
    QFile::setPermissions(withoutContent, QFile::permissions(program));

    // Each reason is a piece of the message expected, so that a start failing for another cause
    // does not pass.
    const struct {
        QString program;
        QStringList arguments;
        QString platform, reason;
    } cases[] = {
        {program, {"--fast"}, "offscreen", "fast"},
        {program, {"--screen", "414"}, "offscreen", "screen size"},
        {program, {"--settings", folder.filePath("none")}, "offscreen", "settings file"},
        {program, {}, "xcb", "display"},
        {withoutContent, {}, "offscreen", "course is missing"},
    };
    for (const auto& launch : cases) {
        QProcess process;
        process.start("env", QStringList{"QT_QPA_PLATFORM=" + launch.platform, launch.program, "--data-dir",
                                         folder.path()} +
                                 launch.arguments);
        // Also fails when the app starts after all and is still running at the timeout.
        ASSERT_TRUE(process.waitForFinished());
        const QString said = process.readAllStandardError();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(process.exitCode(), 0);
        EXPECT_TRUE(said.count('\n') == 1 && said.contains(launch.reason)) << said;
    }
}

TEST(Launch, TheProgramIsNotLinkedToQtMultimediaWhichItLoadsLater)
{
    QProcess readelf;
    readelf.start("readelf", {"--dynamic", support::programPath("sorvane")});
    ASSERT_TRUE(readelf.waitForFinished());
    const QString needed = readelf.readAllStandardOutput();
    // Shows that the list was really read; an empty one would pass the next check.
    ASSERT_TRUE(needed.contains("libQt6Quick")) << needed;
    EXPECT_FALSE(needed.contains("Multimedia")) << needed;
    EXPECT_TRUE(QFile::exists(support::programPath("libsorvane_multimedia.so")));
}

TEST(Launch, HelpNamesEveryOptionThatTheAppTakes)
{
    QProcess process;
    process.start(support::programPath("sorvane"), {"--help"});
    ASSERT_TRUE(process.waitForFinished());
    const QString said = process.readAllStandardOutput();
    EXPECT_EQ(process.exitCode(), 0);
    for (const char* option : {"--screen WxH", "--locale CODE", "--data-dir DIR", "--settings FILE"})
        EXPECT_TRUE(said.contains(option)) << said;
}

} // namespace
} // namespace app
