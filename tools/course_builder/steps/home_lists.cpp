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

pugi::xml_document homeList(const Course& course, const Headings& headings, const QString& code)
{
    pugi::xml_document document;
    const pugi::xml_node root = addElement(document, "xml");
    addElement(root, "Asset",
               {{"type", kanaTile},
                {"picture", "Picture/List0.png"},
                {"text", headings.kana["cn"]},
                {code + "Title", headings.kana[code] + '\n' + course.chart.name[code]}});
    for (const Lesson& lesson : course.lessons) {
        addElement(root, "Asset",
                   {{"type", lessonTile},
                    {"picture", tilePath(lesson)},
                    {"text", twoDigits(lesson.number)},
                    {code + "Title", headings.lesson[code].arg(lesson.number) + '\n' + lesson.title[code]}});
    }
    return document;
}

} // namespace

void planHomeLists(Workshop& workshop, const Course& course)
{
    const Field source = Field::load(workshop.source("home.yaml"));
    const Headings headings{readTranslations(source["kana"], lessonLanguages()),
                            readTranslations(source["lesson"], lessonLanguages())};
    for (const Language& language : lessonLanguages())
        workshop.addDocument(language, "navigator.xml", homeList(course, headings, language.code));
}

} // namespace course
