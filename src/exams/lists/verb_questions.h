#pragma once

#include "exams/engine/exam_request.h"
#include "toolkit/runtime.h"

namespace exams {

/// Every entry has a verb in a known tense and at least one form.
bool areConjugated(const TermLists& verbs);

/// For each verb, a board that pairs the pronouns with the forms, and then the forms to type.
Questions verbQuestions(const TermLists& verbs, toolkit::Random& random);

} // namespace exams
