/*
 * Checks the built course from outside: its size, the byte order marks of its texts, the reach of
 * its fonts, its sounds and its update notice. The tests find their files through packaged and
 * served, so the course has to be built before they run. For the fonts, everythingWrittenIn
 * gathers the text of one language and missingFrom names the characters that a font lacks.
 */
#include "package.h"

#include "support/paths.h"

#include <QDirIterator>
#include <QRawFont>
#include <QSet>

using namespace package;

namespace {

constexpr qint64 largestPackageBytes = 25'000'000;
constexpr qreal anyPixelSize = 16;

/// The interface texts and all content files of a language.
QString everythingWrittenIn(const Edition& edition)
{
    QString text;
    const pugi::xml_document interface = load(packaged("language.xml"));
    for (const auto& each : interface.select_nodes(qUtf8Printable("/*/" + edition.code + "//text()")))
        text += each.node().value();
    QDirIterator files(packaged(edition.folder), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        text += support::readFile(files.next());
    // Line breaks and tabs become plain spaces, so that no font is asked for the glyph of a
    // control character.
    return text.simplified();
}

std::string missingFrom(const QRawFont& font, const QString& text)
{
    // Whole code points are compared, since a character beyond 16 bits would otherwise be looked
    // up as two surrogates.
    const QList<uint> characters = text.toUcs4();
    std::u32string missing;
    for (const uint character : QSet<uint>(characters.begin(), characters.end())) {
        if (!font.supportsCharacter(character))
            missing += character;
    }
    return QString::fromStdU32String(missing).toStdString();
}

TEST(Package, StaysSmallEnoughToShip)
{
    qint64 bytes = 0;
    for (QDirIterator files(packaged(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        bytes += files.nextFileInfo().size();
    // An empty folder adds up to zero and would pass the upper limit alone.
    EXPECT_GT(bytes, 0);
    EXPECT_LT(bytes, largestPackageBytes);
}

TEST(Package, TheTextFilesBeginWithAByteOrderMark)
{
    for (const char* file :
         {"language.xml", "agreements/private.txt", "agreements/use.txt", "agreements/useQuestion.txt"})
        EXPECT_TRUE(support::readFile(packaged(file)).startsWith("\xEF\xBB\xBF")) << file;
}

TEST(Package, TheFontsOfALanguageDrawAllOfItsTexts)
{
    const QString chooser =
        "中文简体中文繁体한국어FrançaisTiếng Việt請選擇你的母語请选择语确定確모를선택하세요확인";
    for (const Edition& edition : editions) {
        const QString text = everythingWrittenIn(edition) + chooser;
        // For "ko" this is " ko", which gives the family "kan ko" and the file kan-ko.otf; for
        // "fr" it is empty and gives "kan" and kan.otf.
        const QString region = edition.isChinese() || edition.code == "ko" ? ' ' + edition.code : QString();
        for (const QString& family : QStringList{"kan" + region, "bold" + region}) {
            const QRawFont font(packaged("fonts/" + QString(family).replace(' ', '-') + ".otf"),
                                anyPixelSize);
            EXPECT_EQ(font.familyName().toStdString(), family.toStdString());
            EXPECT_EQ(font.weight(), QFont::Normal);
            EXPECT_EQ(missingFrom(font, text), "") << family.toStdString();
        }
    }
}

TEST(Package, TheEffectSoundsAndTheTunePlay)
{
    for (const char* sound : {"right", "wrong", "type", "Exam/right", "music/clean", "Game/Music/2",
                              "Game/Music/6", "Game/Music/finish", "Game/Music/normal"})
        EXPECT_TRUE(isSound(packaged(QString("Asset/%1.mp3").arg(sound))));
}

TEST(Package, TheServerAnnouncesNoUpdate)
{
    EXPECT_TRUE(load(served("news/GJp67.xml")).select_node("/*/news[last()][@isUpdate='0']"));
}

} // namespace
