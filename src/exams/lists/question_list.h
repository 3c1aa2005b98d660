#pragma once

#include "exams/engine/exam_request.h"
#include "toolkit/runtime.h"

namespace exams {

/// The questions of an exam, which share nothing with `input`. An input that is too short, lacks a field or
/// is not what the type takes gives none.
Questions questionList(const ExamParent& parent, const ExamInput& input, const Questions& wrongBook,
                       toolkit::Random& random);

} // namespace exams
