#pragma once

#include "records/kana_records.h"

namespace support {

/// The first kana of the built course, in chart order and with the memory tips of the mother language.
records::KanaList realKana(qsizetype count, qsizetype skipped = 0);

} // namespace support
