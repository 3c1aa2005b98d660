#pragma once

#include "exams/engine/exam_item.h"
#include "records/kana_records.h"
#include "toolkit/runtime.h"

namespace exams {

/// What a learner who missed a kana is shown.
enum class Correction { Reading, MemoryTip };

/// A reading choice for each kana, and a pairing board after every fifth and after the last.
Questions readingQuestions(const records::KanaList& kana, Correction correction, toolkit::Random& random);

Questions writingQuestions(const records::KanaList& kana);

} // namespace exams
