#pragma once

#include "exams/engine/exam_request.h"
#include "toolkit/runtime.h"

namespace exams {

/// Every word or sentence has its text and its meaning.
bool areTranslated(const Terms& terms);

/// A choice for each word, an ordering question after every fourth and a board after every sixth, and both
/// after the last.
Questions wordQuestions(const Terms& words, toolkit::Random& random);
/// A board for each six words; fewer are left over.
Questions wordBoards(const Terms& words);

/// An ordering question for each sentence that has `fewestWords` and is not too long.
Questions sentenceQuestions(const Terms& sentences, qsizetype fewestWords = 3);

} // namespace exams
