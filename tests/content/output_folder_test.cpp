/*
 * Tests how an output folder is brought up to date from a plan, and how it is recognised as
 * complete for given sources. Each build uses a new OutputFolder on the same path, so whatever one
 * run knows of the last must come from the disk. The numbers that the builds return show which
 * files were remade and which were left alone.
 */
#include "engine/files.h"
#include "engine/output_folder.h"
#include "engine/source_error.h"
#include "steps/workshop.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace course;

namespace {

class Rebuilding : public testing::Test {
protected:
    /// Builds these files, as a fresh run of the builder would, and counts those that were made.
    int build(const QMap<QString, QByteArray>& files)
    {
        Plan plan;
        for (const auto& [path, bytes] : files.asKeyValueRange())
            plan.write(path, bytes);
        return OutputFolder(folder).update(plan, 2, problems);
    }

    QTemporaryDir scratch;
    // Uses scratch in its initialiser, so it has to stay declared after it.
    QString folder = scratch.filePath("build");
    Problems problems;
};

TEST_F(Rebuilding, RemakesOnlyWhatHasChangedOrGone)
{
    EXPECT_EQ(build({{"a", "1"}, {"b", "2"}, {"c", "3"}}), 3);
    EXPECT_EQ(build({{"a", "1"}, {"b", "2"}, {"c", "3"}}), 0);

    QFile::remove(folder + "/c");
    // One file has new bytes and another is gone, which makes 2; the unchanged one is not counted.
    EXPECT_EQ(build({{"a", "1"}, {"b", "new"}, {"c", "3"}}), 2);
    EXPECT_EQ(readFile(folder + "/b"), "new");
}

TEST_F(Rebuilding, RemovesItsOwnStaleFilesAndNoOthers)
{
    build({{"a", "1"}, {"old/b", "2"}});
    writeFile(folder + "/foreign", "kept");
    build({{"a", "1"}});
    // The folder old must go along with its only file, while a file that no plan ever named stays.
    EXPECT_EQ(QDir(folder).entryList({"a", "old", "foreign"}), (QStringList{"a", "foreign"}));
}

TEST_F(Rebuilding, AMovedFolderStaysCompleteUntilASourceChangesOrAFileGoes)
{
    writeFile(scratch.filePath("here/lesson"), "text");
    build({{"a", "1"}});
    OutputFolder(folder).markCompleteFor(Fingerprint().withFolder(scratch.filePath("here")));

    ASSERT_TRUE(QDir().rename(folder, scratch.filePath("moved")));
    writeFile(scratch.filePath("there/lesson"), "text");
    // The two source folders differ in name but hold the same file with the same text, so their
    // fingerprints have to agree.
    const Fingerprint sources = Fingerprint().withFolder(scratch.filePath("there"));
    const OutputFolder moved(scratch.filePath("moved"));
    EXPECT_TRUE(moved.isCompleteFor(sources));

    writeFile(scratch.filePath("there/lesson"), "next");
    EXPECT_FALSE(moved.isCompleteFor(Fingerprint().withFolder(scratch.filePath("there"))));
    QFile::remove(scratch.filePath("moved/a"));
    // Uses the fingerprint that was accepted before, so only the missing file can explain the
    // refusal.
    EXPECT_FALSE(moved.isCompleteFor(sources));
}

TEST_F(Rebuilding, TheSourcesCountPictureSetsGivenApartAndNoInstalledPackages)
{
    const Inputs own{.content = QDir(scratch.filePath("content")),
                     .code = QDir(SORVANE_SOURCE_DIR "/tools/course_builder"),
                     .strokeParser = QDir(SORVANE_SOURCE_DIR "/src/toolkit/strokes")};
    writeFile(scratch.filePath("content/lessons/01.yaml"), "id: 272");
    const QByteArray bare = sourcesOf(own).hex();
    writeFile(scratch.filePath("content/node_modules/@iconify-json/lucide/icons.json"), "{}");
    // Installed packages under node_modules must leave the fingerprint as it was.
    EXPECT_EQ(sourcesOf(own).hex(), bare);

    Inputs given = own;
    given.pictureSets = scratch.filePath("sets");
    const QByteArray emptySets = sourcesOf(given).hex();
    // Naming a folder of picture sets changes the fingerprint even before there is a file in it.
    EXPECT_NE(emptySets, bare);
    writeFile(scratch.filePath("sets/lucide/mic.svg"), "<svg/>");
    EXPECT_NE(sourcesOf(given).hex(), emptySets);
}

TEST_F(Rebuilding, AFailedJobIsReportedAndTriedAgain)
{
    build({{"a", "1"}});
    Plan failing;
    // The job fails only when it is run, after the plan has been made.
    failing.add("a", Fingerprint().with("2"), []() -> QByteArray { throw SourceError("a.svg", "is torn"); });
    OutputFolder(folder).update(failing, 1, problems);

    EXPECT_EQ(problems.messages(), QStringList{"a.svg: is torn"});
    // The failure must not be remembered as a finished file, or this build would make 0.
    EXPECT_EQ(build({{"a", "2"}}), 1);
}

} // namespace
