#pragma once

#include "kana_chart/loader/content_kinds.h"
#include "kana_chart/loader/kana_file.h"
#include "toolkit/data/xml.h"

namespace kana_chart {

/// Turns a content file into its records. Nothing for a row or a basics page that has nothing to show.
std::optional<KanaFile> readKanaFile(const toolkit::XmlElement& root, const FileName& name);

} // namespace kana_chart
