/*
 * Reads the road of the kana chart as parts with steps, and picks out the steps of one kind across
 * all parts.
 */
#include "sources/chart.h"

namespace course {
namespace {

Step readStep(const Field& field)
{
    // The key that is present decides the kind, and a step with neither of the first two is read
    // as a test. Its number is then 0, while the other kinds leave the trophy empty.
    if (field.has("basics"))
        return {Step::Kind::Basics, int(field["basics"].number())};
    if (field.has("row"))
        return {Step::Kind::Row, int(field["row"].number())};
    return {.kind = Step::Kind::Test, .trophy = field["test"].text()};
}

ChartPart readPart(const Field& field)
{
    // Katakana is shown unless the file says "false" outright.
    ChartPart part{.title = readTranslations(field["title"], allLanguages()),
                   .showsKatakana = field.optionalText("katakanaLine") != "false"};
    for (const Field& step : field["steps"].items())
        part.steps << readStep(step);
    return part;
}

} // namespace

QList<Step> Chart::stepsOf(Step::Kind kind) const
{
    QList<Step> steps;
    for (const ChartPart& part : parts)
        steps += part.steps;
    // Filtering the joined list keeps the steps in the order of the road.
    steps.removeIf([kind](const Step& step) { return step.kind != kind; });
    return steps;
}

Chart readChart(const QString& file)
{
    const Field document = Field::load(file);
    Chart chart{readTranslations(document["name"], allLanguages()),
                readTranslations(document["test"], allLanguages())};
    for (const Field& part : document["parts"].items())
        chart.parts << readPart(part);
    return chart;
}

} // namespace course
