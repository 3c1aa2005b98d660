#include "exams/lists/question_list.h"

#include "exams/lists/kana_questions.h"
#include "toolkit/chance.h"

namespace exams {

using toolkit::shuffled;

Questions questionList(const ExamParent& parent, const ExamInput& input, toolkit::Random& random)
{
    switch (parent.type) {
    case ExamType::BreakKana:
        return readingQuestions(shuffled(input, random), Correction::Reading, random);
    case ExamType::KanaExam:
    case ExamType::Kana:
        return readingQuestions(shuffled(input, random), Correction::MemoryTip, random);
    case ExamType::KanaWriteExam:
        return writingQuestions(shuffled(input, random));
    case ExamType::WriteKana:
        return writingQuestions(input);
    }
    return {};
}

} // namespace exams
