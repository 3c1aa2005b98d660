/*
 * Links the real content into a scratch folder, damages it in one place per slip, and runs the
 * course builder once over the result. The slips are applied together, so the builder has to go on
 * past its first problem and name every one in a single run. The table drives both halves of the
 * test: its patterns make the damage and its complaints are then sought in the error output. The
 * links must be laid before any slip is committed, because a slip replaces a link with an edited
 * file or with nothing.
 */
#include "engine/files.h"
#include "support/paths.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace course;

namespace {

/// One slip in a source, and what the builder must say about it.
struct Slip {
    QString file;
    QString pattern; ///< the first match is replaced; without a pattern the file is removed
    QString replacement;
    QString complaint;
};

const QList<Slip> slips{
    {"lessons/01.yaml", "こんにちは。", "こんばんは。",
     R"(01.yaml:\d+: こんばんは。 has changed since it was spoken)"},
    {"lessons/02.yaml", "\n {8}fr: .*", "", R"(02.yaml:\d+: "fr" is missing)"},
    {"lessons/03.yaml", "who: \\w+", "who: nobody", R"(03.yaml:\d+: "nobody" is not in the cast)"},
    {"lessons/04.yaml", "\n {8}ja: ", "\n        ja: 猫は", R"(04.yaml:\d+: a kanji has no reading)"},
    {"lessons/05.yaml", "id: \\d+", "id: 288", R"(05.yaml:\d+: the id must be 276)"},
    {"lessons/06.yaml", "words:", "words: [", R"(06.yaml:\d+: \w+)"},
    {"lessons/08.yaml", "バス\\|で", "バスで",
     R"(08.yaml:\d+: the exercise's pool would show いいえ、バスで行きます。 in its right order)"},
    {"speech/kana/ka.mp3", "", "", R"(226.yaml:\d+: カ has not been spoken)"},
    {"kana/rows/225.yaml", "kana: あし", "kana: うし", R"(225.yaml:\d+: うし is not written with あ)"},
    {"strokes/katakana/su.svg", "", "", "katakana/su.svg: the file is missing"},
    {"scenes/07.yaml", "backdrop: [\\w-]+", "backdrop: moon", "07.yaml: there is no drawing .*moon"},
    {"language.xml", "<back>[^<]*</back>", "", R"(language.xml: <cn> has no text "access.back")"},
    {"icons.yaml", "- check", "- no-such-icon", R"(icons.yaml:\d+: Lucide has no icon "no-such-icon")"},
    {"scenes/36.yaml", "backhand-index-pointing-left", "rocket",
     R"(36.yaml: there is no drawing "emoji:rocket"; tools/picture_sets/refresh takes)"},
    {"picture-sets/fluent-emoji-flat/bird.svg", "", "", R"(ne.svg: there is no drawing "emoji:bird")"},
    {"pictures/Asset/classViewAsset/playWhite.png.svg", "icon:circle-play", "icon:circle-pause",
     R"(playWhite.png.svg: there is no drawing "icon:circle-pause")"},
    {"pictures/Asset/classViewAsset/playBlue.png.svg", "icon:circle-play", "emoji:../lucide/circle-play",
     R"(playBlue.png.svg: there is no drawing "emoji:../lucide/circle-play")"},
    // Names that leave the content, though they reach a drawing.
    {"pictures/Asset/Exam/speaker.png.svg", "art:mascots/dog", "art:../../sources/art/mascots/dog",
     R"(speaker.png.svg: there is no drawing "art:../../sources/art/mascots/dog")"},
    {"pictures/Asset/Exam/edward1.png.svg", "art:[\\w/-]+",
     "art:" SORVANE_SOURCE_DIR "/content/art/mascots/dog", R"(edward1.png.svg: there is no drawing "art:/)"},
    {"sounds.yaml", "notes: G5", "notes: H5", R"(sounds.yaml:\d+: "H5" is not a note)"},
    // A key written twice, which the YAML reader would otherwise settle by keeping the first.
    {"lessons/09.yaml", "\n {8}en: ", "\n        en: Who ate it?\n        en: ",
     R"(09.yaml:(\d+): "en" is written twice, on lines \d+ and \1\n)"},
    {"kana/rows/228.yaml", "\\{kana: たまご,", "{kana: たまご, kana: たこ,",
     R"(228.yaml:(\d+): "kana" is written twice on line \1\n)"},
    {"scenes/12.yaml", "\n    furniture: cafe-table", "\n    furniture: cafe-table\n    furniture: counter",
     R"(12.yaml:(\d+): "furniture" is written twice, on lines \d+ and \1\n)"},
};

// Keeps each file's path relative to the content folder, so the builder finds the same layout as
// in the real sources.
void copySources(const QDir& copy)
{
    const QDir sources(SORVANE_SOURCE_DIR "/content");
    for (const QString& file : filesUnder(sources.path())) {
        // Linking does not create missing folders, so the parent has to exist first.
        makeFolderFor(copy.filePath(file));
        QFile::link(sources.filePath(file), copy.filePath(file));
    }
}

// A failed assertion here leaves only this function; the test goes on to commit the other slips
// and still runs the builder.
void commit(const Slip& slip, const QDir& content)
{
    const QString file = content.filePath(slip.file);
    // The text is taken through the link before the link is removed, as the copy has nothing to
    // read afterwards.
    QString text = readFile(file);
    ASSERT_TRUE(QFile::remove(file)); // It is a link, and the real source must stay as it is.
    if (slip.pattern.isEmpty())
        return;
    const auto match = QRegularExpression(slip.pattern).match(text);
    // Catches a pattern that no longer fits the content, which would otherwise leave the slip
    // uncommitted and its missing complaint hard to explain.
    ASSERT_TRUE(match.hasMatch()) << slip.file.toStdString();
    // The replacement goes in literally at the matched position, so a backslash or group number in
    // it has no special meaning.
    writeFile(file, text.replace(match.capturedStart(), match.capturedLength(), slip.replacement).toUtf8());
}

TEST(BrokenSources, StopTheBuildEachWithItsFileAndReason)
{
    const QTemporaryDir scratch;
    const QDir content(scratch.filePath("sources"));
    copySources(content);
    for (const Slip& slip : slips)
        commit(slip, content);

    QProcess builder;
    builder.setWorkingDirectory(SORVANE_SOURCE_DIR);
    builder.start(support::programPath("course_builder"),
                  {"--content", content.path(), "--output", scratch.filePath("out")});
    // With -1 there is no time limit. The result is false if the builder could not be started at
    // all.
    ASSERT_TRUE(builder.waitForFinished(-1));

    const QString report = builder.readAllStandardError();
    for (const Slip& slip : slips)
        EXPECT_TRUE(report.contains(QRegularExpression(slip.complaint))) << slip.complaint.toStdString();
    EXPECT_EQ(builder.exitCode(), EXIT_FAILURE);
    // A build that finds problems must not leave even an empty output folder behind.
    EXPECT_FALSE(QFile::exists(scratch.filePath("out")));
}

} // namespace
