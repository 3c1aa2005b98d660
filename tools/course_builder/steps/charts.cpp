/*
 * Writes the home chart of each language, with an "Asset" for every part of the chart and a
 * "navigatorClass" for every step in it. stepAttributes picks the attributes by the kind of step,
 * and chartFile puts the type before them.
 */
#include "engine/xml.h"
#include "steps/steps.h"

namespace course {
namespace {

constexpr auto bookPart = "1";

Attributes rowAttributes(const KanaRow& row, const ChartPart& part)
{
    // value(0) gives an empty kana if the row has none, where an index would be out of range.
    return {{"title", row.listed(&Kana::hiragana)},
            {"secondTitle", part.showsKatakana ? row.listed(&Kana::katakana) : QString()},
            {"showTitle", row.kana.value(0).hiragana}};
}

Attributes stepAttributes(const Course& course, const ChartPart& part, const Step& step, const QString& code)
{
    if (step.kind == Step::Kind::Basics)
        return {{"title", course.basics[step.number].title[code]}};
    if (step.kind == Step::Kind::Row)
        return rowAttributes(course.rows[step.number], part);
    // Whatever is neither basics nor a row is treated as a test.
    return {{"title", course.chart.testTitle[code]}, {"edward", step.trophy}, {"webType", "exam"}};
}

pugi::xml_document chartFile(const Course& course, const Language& language)
{
    pugi::xml_document document;
    const pugi::xml_node root = addElement(document, "xml");
    for (const ChartPart& part : course.chart.parts) {
        const QString text = course.chart.name[language.code] + '\n' + part.title[language.code];
        const pugi::xml_node asset = addElement(root, "Asset", {{"type", bookPart}, {"text", text}});
        for (const Step& step : part.steps) {
            // planBasicsPages writes no page for such a language, so the step would lead nowhere.
            if (step.kind == Step::Kind::Basics && !language.hasBasics)
                continue;
            // The number behind the enumerator goes into the file, so renumbering Step::Kind
            // changes what the app reads.
            const Attributes type{{"type", QString::number(int(step.kind))}};
            addElement(asset, "navigatorClass", type + stepAttributes(course, part, step, language.code));
        }
    }
    return document;
}

} // namespace

void planCharts(Workshop& workshop, const Course& course)
{
    // All languages, even those with neither basics nor lessons: their charts still have the rows
    // and tests.
    for (const Language& language : allLanguages())
        workshop.addDocument(language, "kanaHome.xml", chartFile(course, language));
}

} // namespace course
