/*
 * Maps each kind of content to its folder and to its list of file identifiers, and derives paths
 * and row numbers from a file's name. The loader keeps only a position in these lists, so their
 * order decides what comes next and what came before. A FileName copies the language and content
 * folder out of the configuration when it is made, and its path and store keys are built from
 * those copies.
 */
#include "kana_chart/loader/content_kinds.h"

#include "shell/config.h"

#include <QRegularExpression>

namespace kana_chart {
namespace {

struct Place {
    QString folder;
    QString listKey;
};

Place placeOf(ContentKind kind)
{
    // Indexed by the number of the ContentKind, so the entries must stay in the order of the
    // enumerators.
    static const QList<Place> places{
        {"kana/", "kanaBasic"},      {"kana/", "kannaLearn"},      {"word/", "wordLearn"},
        {"abc/", "phoneticLearn"},   {"abc/", "phoneticPractise"}, {"verbs/", "verbsLearn"},
        {"verbs/", "verbsPractise"}, {"word/", "preWordLearn"},    {"grammer/", "grammer"},
    };
    return places.value(static_cast<int>(kind));
}

// Both ends of a range count: the prefix "a" with {1, 3} gives a1, a2 and a3.
QStringList numbered(const QString& prefix, std::initializer_list<std::pair<int, int>> ranges)
{
    QStringList identifiers;
    for (const auto& [first, last] : ranges) {
        for (int number = first; number <= last; ++number)
            identifiers.append(prefix + QString::number(number));
    }
    return identifiers;
}

QStringList verbs(const QString& prefix)
{
    // The extra entry in front shifts the numbered ones, so that 101 stands at index 1.
    return QStringList{""} + numbered(prefix, {{101, 111}, {201, 206}, {208, 210}});
}

// With three pages, g101 becomes g101-1, g101-2 and g101-3 before the next lesson follows.
QStringList paged(const QStringList& lessons, int pages)
{
    QStringList identifiers;
    for (const QString& lesson : lessons)
        identifiers += numbered(lesson + '-', {{1, pages}});
    return identifiers;
}

QString without(const QString& letters, QString text)
{
    return text.remove(QRegularExpression(letters));
}

} // namespace

const QHash<QString, QStringList>& classJsonObj()
{
    static const QHash<QString, QStringList> lists{
        {"kanaBasic", numbered("a", {{1, 3}})},
        {"kannaLearn", numbered("a", {{225, 235}, {325, 329}, {425, 435}})},
        {"wordLearn", numbered("n", {{1001, 1011}, {20001, 20006}, {20008, 20010}}) +
                          numbered("", {{30001, 30011}, {40001, 40011}})},
        {"phoneticLearn", numbered("", {{901, 914}})},
        {"phoneticPractise", numbered("", {{2001, 2014}})},
        {"verbsLearn", verbs("v")},
        {"verbsPractise", verbs("b")},
        {"preWordLearn", numbered("", {{11, 11}, {735, 737}, {739, 740}})},
        {"grammer", paged(numbered("g", {{101, 111}, {201, 206}, {208, 210}, {301, 309}}), 3) +
                        paged(numbered("g", {{310, 311}, {401, 410}}), 2) + paged({"g411"}, 1)},
        {"normalPhonetic", numbered("", {{372, 414}})},
    };
    return lists;
}

QStringList identifiersOf(ContentKind kind)
{
    return classJsonObj().value(placeOf(kind).listKey);
}

FileName FileName::inMotherLanguage(ContentKind kind, const QString& identifier)
{
    return {kind, identifier, shell::Config::localLanguage, shell::Config::xmlAdress};
}

QString FileName::path() const
{
    // Kana files drop the letters of both language and identifier: "cn" with a225 leads to
    // kana/225.xml, a file that the languages share. Other kinds keep the whole name.
    const QString name = isKana() ? without("[A-Za-z]", jsonStr()) : jsonStr();
    return contentFolder + placeOf(kind).folder + name + ".xml";
}

unsigned FileName::rowNumber() const
{
    // "cna225" gives 225. Only lower-case letters are removed, and toUInt gives 0 when something
    // other than a number remains, as in "101-2".
    return without("[a-z]", jsonStr()).toUInt();
}

} // namespace kana_chart
