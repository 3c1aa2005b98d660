/*
 * Holds the table of mother languages and picks from it those that a part of the course is written
 * for. The table is the one place to add a language or to switch on its basics or lessons, as the
 * other functions filter it by its fields or codes and keep its order.
 */
#include "sources/language.h"

#include <functional>

namespace course {
namespace {

// The test may be a lambda or a pointer to a member, as std::function calls both alike.
QList<Language> languagesWhere(const std::function<bool(const Language&)>& test)
{
    // A copy, so that removing from it leaves the shared table whole.
    QList<Language> languages = allLanguages();
    languages.removeIf(std::not_fn(test));
    return languages;
}

} // namespace

const QList<Language>& allLanguages()
{
    static const QList<Language> languages{
        {.code = "cn", .folder = "XML/", .hasBasics = true, .hasLessons = true},
        {.code = "trcn", .folder = "TrXML/", .hasBasics = true, .hasLessons = true},
        {.code = "en", .folder = "EnXML/", .hasBasics = true, .hasLessons = true},
        {.code = "fr", .folder = "FrXML/", .hasBasics = true, .hasLessons = true},
        {.code = "ko", .folder = "KoXML/", .hasBasics = false, .hasLessons = true},
        {.code = "idn", .folder = "IdnXML/", .hasBasics = false, .hasLessons = true},
        {.code = "vi", .folder = "ViXML/", .hasBasics = false, .hasLessons = false},
    };
    return languages;
}

QList<Language> basicsLanguages()
{
    return languagesWhere(&Language::hasBasics);
}

QList<Language> lessonLanguages()
{
    return languagesWhere(&Language::hasLessons);
}

QList<Language> chineseLanguages()
{
    // Holds for both "cn" and "trcn".
    return languagesWhere(&Language::isChinese);
}

QList<Language> writtenTipLanguages()
{
    // English has a picture instead, drawn from the captions of tips/.
    return languagesWhere([](const Language& each) { return each.code != "en"; });
}

} // namespace course
