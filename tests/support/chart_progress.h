#pragma once

#include "kana_chart/model/chart_builder.h"
#include "support/paths.h"

namespace support {

/// The chart of a packaged content folder, before any progress.
inline kana_chart::Chart builtChart(const QString& folder)
{
    const auto file = toolkit::XmlDocument::parse(readFile(packageFolder() + '/' + folder + "kanaHome.xml"));
    return kana_chart::buildChart(file.value().root());
}

/// The same chart for a learner who has done every step before `next`.
inline kana_chart::Chart chartAt(const QString& folder, unsigned next)
{
    using enum kana_chart::StepState;
    const kana_chart::Chart chart = builtChart(folder);
    for (const auto& part : chart) {
        for (const auto& step : std::as_const(part->ac)) {
            if (step->btnNum <= next)
                step->btnState = step->btnNum < next ? HadLearn : Start;
        }
    }
    return chart;
}

} // namespace support
