#pragma once

#include "exams/engine/exam_request.h"
#include "toolkit/runtime.h"

namespace exams {

/// The exam text, a draw of word choices and of sentences, the other word questions and the verbs to type.
/// The questions of a part are built once, and then kept in the store under the part's number.
Questions combinedExam(const ExamParts& parts, const Questions& wrongBook, toolkit::Random& random);

/// The exam text, the verbs, boards of the words and a few long sentences, all shuffled together.
Questions combinedChallenge(const ExamParts& parts, toolkit::Random& random);

} // namespace exams
