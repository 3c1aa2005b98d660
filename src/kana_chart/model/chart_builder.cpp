/*
 * Builds the chart of parts and steps from the home XML, giving out running numbers on the way.
 * The counters live in one builder for the whole chart, so parts and steps must be visited in
 * document order. Rows, tests and basics pages also share the bounds of the current run of rows,
 * from which a test learns what it covers.
 */
#include "kana_chart/model/chart_builder.h"

namespace kana_chart {
namespace {

using toolkit::XmlElement;

/// Numbers the parts, steps, rows and basics pages as it meets them.
class ChartBuilder {
public:
    void addPart(const XmlElement& asset, PartType type);
    const Chart& chart() const { return m_chart; }

private:
    ChartStep makeStep(const XmlElement& element, PartType partType);
    void makeTest(ChartStep& step, const XmlElement& element);
    void makeRow(ChartStep& step);
    void makeBasics(ChartStep& step);

    Chart m_chart;
    unsigned m_bookParts = 0;
    unsigned m_cultureParts = 0;
    unsigned m_steps = 0;
    unsigned m_rows = 0;
    unsigned m_basics = 0;
    /// The first row of the run that the next test covers. A test or a basics page ends a run.
    unsigned m_startRow = 0;
    bool m_hasRunEnded = false;
};

// Opens the first book part and the first culture part. The first step of a later book is Skip,
// that of a later culture part NoLearn.
StepState firstStateOf(const ChartPart& part)
{
    if (part.type == PartType::Book)
        return part.num == 1 ? StepState::Start : StepState::Skip;
    return part.num == 0 ? StepState::Start : StepState::NoLearn;
}

void ChartBuilder::addPart(const XmlElement& asset, PartType type)
{
    // The first line of the text is numClass and the second the title; value() leaves a missing
    // one empty.
    const QStringList lines = asset.attribute("text").split('\n');
    ChartPart part;
    part.numClass = lines.value(0);
    part.title = lines.value(1);
    part.type = type;
    // Books count from 1 and culture parts from 0. The counter moves before the steps are made, so
    // a book's steps carry its own number in bookNum, while those of culture part 0 carry 1.
    part.num = type == PartType::Book ? ++m_bookParts : m_cultureParts++;

    for (const XmlElement& element : asset.children("navigatorClass"))
        part.ac.append(toolkit::makeRef(makeStep(element, type)));
    if (!part.ac.isEmpty())
        part.ac.first()->btnState = firstStateOf(part);
    m_chart.append(toolkit::makeRef(part));
}

ChartStep ChartBuilder::makeStep(const XmlElement& element, PartType partType)
{
    ChartStep step;
    step.title = element.attribute("title");
    step.showTitle = element.attribute("showTitle");
    // The part is appended only after its steps are made, so the current size is the index it will
    // get.
    step.classNum = static_cast<unsigned>(m_chart.size());
    // Runs on across parts, and a step of unknown type uses up a number too.
    step.btnNum = m_steps++;
    step.bookNum = partType == PartType::Book ? m_bookParts : m_cultureParts;
    if (partType == PartType::Book)
        step.secondTitle = element.attribute("secondTitle");

    const QString type = element.attribute("type");
    if (type == "0")
        makeBasics(step);
    else if (type == "1")
        makeRow(step);
    else if (type == "2")
        makeTest(step, element);
    return step;
}

void ChartBuilder::makeTest(ChartStep& step, const XmlElement& element)
{
    step.type = StepType::Exam;
    step.edward = element.attribute("edward");
    step.webType = element.attribute("webType");
    step.webClassNum = element.attribute("webClassNum");
    // The test covers the rows from startNum up to, but not including, kanaNum. After rows 0 to 4
    // it gets 0 and 5; if row 5 follows, the next test gets 5 and 6. A second test directly after
    // the first covers the same rows again.
    step.kanaNum = m_rows;
    step.startNum = m_startRow;
    m_hasRunEnded = true;
}

void ChartBuilder::makeRow(ChartStep& step)
{
    // A new run starts only when a row follows a test or basics page, so the start must be taken
    // before m_rows is raised below.
    if (std::exchange(m_hasRunEnded, false))
        m_startRow = m_rows;
    step.type = StepType::Book;
    step.num = m_bookParts;
    step.kanaNum = m_rows++;
}

void ChartBuilder::makeBasics(ChartStep& step)
{
    step.type = StepType::Culture;
    step.num = m_basics++;
    m_hasRunEnded = true;
}

} // namespace

Chart buildChart(const XmlElement& kanaHome)
{
    ChartBuilder builder;
    for (const XmlElement& asset : kanaHome.children("Asset")) {
        const QString type = asset.attribute("type");
        // Assets of other types are skipped and take no number.
        if (type == "0" || type == "1")
            builder.addPart(asset, type == "1" ? PartType::Book : PartType::Culture);
    }
    return builder.chart();
}

} // namespace kana_chart
