/*
 * Plans one navigator.xml for each lesson language: a tile for the kana chart first, then a tile
 * for each lesson in the order of the course. `planHomeLists` reads the headings once from
 * home.yaml, and `homeList` joins them with the names and titles that the course holds.
 * `titleCodes` decides which title attributes a tile carries, so languages that share the same
 * codes get the same tiles.
 */
#include "engine/xml.h"
#include "steps/lesson_paths.h"
#include "steps/steps.h"

namespace course {
namespace {

constexpr auto kanaTile = "0";
constexpr auto lessonTile = "1";

/// The first lines of the tiles' titles.
struct Headings {
    Translations kana;
    Translations lesson;
};

/// The Korean and Indonesian lists carry their own titles, and the others those of all four.
QStringList titleCodes(const Language& language)
{
    // For "en" all four codes come back, giving cnTitle, trcnTitle, enTitle and frTitle; a code
    // outside the list gets just its own title.
    static const QStringList shared{"cn", "trcn", "en", "fr"};
    return shared.contains(language.code) ? shared : QStringList{language.code};
}

Attributes kanaAttributes(const Chart& chart, const Headings& headings, const Language& language)
{
    // "text" takes the "cn" heading whatever the language of the list.
    Attributes attributes{
        {"type", kanaTile}, {"picture", "Picture/List0.png"}, {"text", headings.kana["cn"]}};
    for (const QString& code : titleCodes(language))
        attributes.emplaceBack(code + "Title", headings.kana[code] + '\n' + chart.name[code]);
    return attributes;
}

Attributes lessonAttributes(const Lesson& lesson, const Headings& headings, const Language& language)
{
    Attributes attributes{
        {"type", lessonTile}, {"picture", tilePath(lesson)}, {"text", twoDigits(lesson.number)}};
    // The number goes into the heading's place marker before the title is appended, so a "%1"
    // inside a title stays as it is.
    for (const QString& code : titleCodes(language))
        attributes.emplaceBack(code + "Title",
                               headings.lesson[code].arg(lesson.number) + '\n' + lesson.title[code]);
    return attributes;
}

pugi::xml_document homeList(const Course& course, const Headings& headings, const Language& language)
{
    pugi::xml_document document;
    const pugi::xml_node root = addElement(document, "xml");
    addElement(root, "Asset", kanaAttributes(course.chart, headings, language));
    for (const Lesson& lesson : course.lessons)
        addElement(root, "Asset", lessonAttributes(lesson, headings, language));
    return document;
}

} // namespace

void planHomeLists(Workshop& workshop, const Course& course)
{
    // Read for all lesson languages at once, because a single list can need titles in four of
    // them.
    const Field source = Field::load(workshop.source("home.yaml"));
    const Headings headings{readTranslations(source["kana"], lessonLanguages()),
                            readTranslations(source["lesson"], lessonLanguages())};
    for (const Language& language : lessonLanguages())
        workshop.addDocument(language, "navigator.xml", homeList(course, headings, language));
}

} // namespace course
