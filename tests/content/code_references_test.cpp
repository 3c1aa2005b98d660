#include "package.h"

#include "support/paths.h"

#include <QDirIterator>
#include <QRegularExpression>

using namespace package;

namespace {

QStringList filesUnder(const QString& folder, const QStringList& patterns = {})
{
    QStringList files;
    for (QDirIterator each(folder, patterns, QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
        files << each.next();
    return files;
}

QString appCode()
{
    QString code;
    for (const QString& path : filesUnder(SORVANE_SOURCE_DIR "/src", {"*.h", "*.cpp", "*.qml"}))
        code += support::readFile(path);
    return code.remove(QRegularExpression(R"(^\s*//.*$)", QRegularExpression::MultilineOption));
}

/// What the first group of `pattern` captures in `text`.
QStringList captures(const QString& text, const QString& pattern)
{
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    found.removeDuplicates();
    return found;
}

/// The keys passed to `text`, and any other literal that begins with a section's name and is no file name.
QStringList textKeysIn(const QString& code, pugi::xml_node language)
{
    QStringList sections;
    for (const pugi::xml_node section : language.children())
        sections << section.name();
    return captures(code, R"re(\btext\(u?"([\w.]*\w)"\w*\))re") +
           captures(code, "\"((?:" + sections.join('|') + R"re()(?:\.(?!png|jpg|mp3|xml|h")\w+)+)")re");
}

/// The literals, or the two of a choice, that are bound to an `icon` or to the `name` of an Icon.
QStringList iconNamesIn(const QString& code)
{
    const QStringList bindings = captures(code, R"re((?:\bicon|\bIcon \{[^{}]*?\bname)(:[^;\n]*))re");
    return captures(bindings.join('\n'), R"re([:?] "([a-z0-9-]+)"(?! [+=]))re");
}

TEST(CodeReferences, EveryAssetIsPackaged)
{
    const QStringList files = filesUnder(packaged());
    const QStringList paths = captures(appCode(), R"re(["`]((?:Asset|ClassAsset|Picture)/[^"`]*)["`])re");
    ASSERT_FALSE(paths.isEmpty());
    for (QString path : paths) {
        // A path that the code completes must at least fit some file.
        path.replace(QRegularExpression(R"(%\d|\$\{.*?\})"), ".+");
        EXPECT_GE(files.indexOf(QRegularExpression(".*/content/" + path + ".*")), 0) << path.toStdString();
    }
}

TEST(CodeReferences, EveryIconIsPackaged)
{
    const QStringList names = iconNamesIn(appCode());
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names)
        EXPECT_TRUE(load(packaged("Asset/icon/" + name + ".svg")).child("svg")) << "see content/icons.yaml";
}

TEST(CodeReferences, EveryTextIsWrittenInEveryLanguage)
{
    const pugi::xml_document texts = load(packaged("language.xml"));
    const QStringList keys = textKeysIn(appCode(), texts.child("language-APP").child("cn"));
    ASSERT_FALSE(keys.isEmpty());
    for (const Edition& edition : editions) {
        for (const QString& key : keys) {
            const QString path = "language-APP/" + edition.code + '/' + QString(key).replace('.', '/');
            EXPECT_TRUE(texts.first_element_by_path(qUtf8Printable(path)).text()) << path.toStdString();
        }
    }
}

} // namespace
