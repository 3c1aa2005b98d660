#pragma once

#include "exams/engine/exam_item.h"
#include "exams/engine/exam_request.h"
#include "toolkit/runtime.h"

namespace exams {

/// The questions of an exam, which share nothing with `input`. An input that is too short gives none.
Questions questionList(const ExamParent& parent, const ExamInput& input, toolkit::Random& random);

} // namespace exams
