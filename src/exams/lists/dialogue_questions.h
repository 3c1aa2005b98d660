#pragma once

#include "exams/engine/exam_request.h"

namespace exams {

/// Most lines are heard first and then recorded; the last ones are recorded first.
Questions listeningQuestions(const TermLists& dialogues);

/// Every line is recorded first and then heard.
Questions recordingQuestions(const TermLists& dialogues);

} // namespace exams
