#pragma once

#include "kana_chart/loader/content_kinds.h"
#include "kana_chart/loader/kana_file.h"
#include "toolkit/data/xml.h"

namespace kana_chart {

/// A row without kana, or a basics file without its page.
bool hasNothingToShow(const KanaFile& file, ContentKind kind);

/// Turns a content file into its records, unless it has nothing to show.
std::optional<KanaFile> readKanaFile(const toolkit::XmlElement& root, const FileName& name);

} // namespace kana_chart
