#pragma once

#include "kana_chart/model/chart_records.h"
#include "toolkit/data/xml.h"

namespace kana_chart {

/// The chart that a kanaHome.xml describes, before any progress. Parts of an unknown type are left out.
Chart buildChart(const toolkit::XmlElement& kanaHome);

} // namespace kana_chart
