#include "engine/files.h"
#include "fonts/font_cutter.h"
#include "steps/steps.h"

#include <QRegularExpression>

#include <set>

namespace course {
namespace {

/// A regional face of Noto Sans CJK, and the languages that are set in it.
struct Region {
    QString suffix;
    int faceIndex;
    QStringList languageCodes;
};

/// A family of the app, and the collection that it is cut from.
struct Weight {
    QString family;
    QString collection;
};

const QList<Region> regions{
    {"", 0, {"en", "fr", "idn", "vi"}}, {" ko", 1, {"ko"}}, {" cn", 2, {"cn"}}, {" trcn", 3, {"trcn"}}};
const QList<Weight> weights{{"kan", "NotoSansCJK-Regular.ttc"}, {"bold", "NotoSansCJK-Bold.ttc"}};

/// Latin-1, Vietnamese and the kana.
constexpr std::array<std::pair<char32_t, char32_t>, 3> alphabets{
    {{U' ', U'ÿ'}, {U'Ạ', U'ỹ'}, {U'ぁ', U'ヿ'}}};

/// What the notes of every language quote in Japanese, which the app draws in the Japanese face.
QString japaneseQuotesOf(const Workshop& workshop)
{
    static const QRegularExpression quote("「([^「」]*[\\x{3041}-\\x{30FF}][^「」]*)」");
    QString quotes;
    for (const Language& language : allLanguages()) {
        for (const QRegularExpressionMatch& match : quote.globalMatch(workshop.textsOf(language.code)))
            quotes += match.captured(1);
    }
    return quotes;
}

QString charactersOf(const Region& region, const Workshop& workshop)
{
    QString text = readFile(workshop.source("font_characters.txt"));
    for (const QString& code : region.languageCodes)
        text += workshop.textsOf(code);
    if (region.suffix.isEmpty())
        text += japaneseQuotesOf(workshop);

    const std::u32string used = text.toStdU32String();
    std::set<char32_t> characters(used.begin(), used.end());
    for (const auto& [first, last] : alphabets) {
        for (char32_t character = first; character <= last; ++character)
            characters.insert(character);
    }
    return QString::fromStdU32String({characters.lower_bound(U' '), characters.end()});
}

} // namespace

void planFonts(Workshop& workshop)
{
    for (const Region& region : regions) {
        const QString characters = charactersOf(region, workshop);
        for (const Weight& weight : weights) {
            const QString family = weight.family + region.suffix;
            const Face face{workshop.inputs().notoFonts.filePath(weight.collection), region.faceIndex};
            const QString inputs = weight.collection + QString::number(face.index) + characters;
            workshop.plan().add(inPackage + "fonts/" + QString(family).replace(' ', '-') + ".otf",
                                workshop.recipe("fonts").withText(inputs),
                                [=] { return cutFont(face, characters, family); });
        }
    }
}

} // namespace course
