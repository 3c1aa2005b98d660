/*
 * Maps an exam type to the function that builds its questions and then drops those that cannot be
 * asked. build unpacks the input for the type, decides whether it is shuffled, and passes the
 * random source on. The filter in questionList runs after every builder, so it also covers
 * questions that come from the store or the wrong-answer book.
 */
#include "exams/lists/question_list.h"

#include "exams/lists/combined_questions.h"
#include "exams/lists/dialogue_questions.h"
#include "exams/lists/kana_questions.h"
#include "exams/lists/verb_questions.h"
#include "exams/lists/word_questions.h"
#include "toolkit/chance.h"

namespace exams {
namespace {

using toolkit::shuffled;

constexpr int buttonThatShufflesWords = 22;

/// An input of another kind reads as an empty one.
template <class Wanted>
Wanted as(const ExamInput& input)
{
    // get_if yields null when the variant holds another alternative, so a mismatch ends in an
    // empty list and not in an exception.
    const Wanted* wanted = std::get_if<Wanted>(&input);
    return wanted ? *wanted : Wanted();
}

Questions build(const ExamParent& parent, const ExamInput& input, const Questions& wrongBook,
                toolkit::Random& random)
{
    // The input holds one alternative at a time, so at least one of these two is empty; the types
    // that need neither unpack their own below.
    const auto kana = as<records::KanaList>(input);
    const auto terms = as<Terms>(input);
    switch (parent.type) {
    case ExamType::BreakKana:
        // Shuffling comes before building because options and boards are made from neighbouring
        // kana.
        return readingQuestions(shuffled(kana, random), Correction::Reading, random);
    case ExamType::KanaExam:
    case ExamType::Kana:
        return readingQuestions(shuffled(kana, random), Correction::MemoryTip, random);
    case ExamType::KanaWriteExam:
        return writingQuestions(shuffled(kana, random));
    case ExamType::WriteKana:
        // Unlike KanaWriteExam, this type keeps the order in which the kana were given.
        return writingQuestions(kana);
    case ExamType::Book:
        return sentenceQuestions(terms);
    case ExamType::Word:
    case ExamType::PreWord:
        return wordQuestions(parent.btnNum == buttonThatShufflesWords ? shuffled(terms, random) : terms,
                             random);
    case ExamType::PhoneticUi:
        return listeningQuestions(as<TermLists>(input));
    case ExamType::RecordUi:
        return recordingQuestions(as<TermLists>(input));
    case ExamType::Verbs:
        return verbQuestions(as<TermLists>(input), random);
    case ExamType::Exam:
        return combinedExam(as<ExamParts>(input), wrongBook, random);
    case ExamType::BreakExam:
        return combinedChallenge(as<ExamParts>(input), random);
    case ExamType::WrongTest:
        // A review ignores the input and gets a copy of the book in its stored order.
        return wrongBook;
    }
    // Each type returns from its own case. A new ExamType needs a case too, since arriving here is
    // undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

Questions questionList(const ExamParent& parent, const ExamInput& input, const Questions& wrongBook,
                       toolkit::Random& random)
{
    Questions questions = build(parent, input, wrongBook, random);
    // Only the failing questions are removed, so an exam can be shorter than what its builder
    // made.
    questions.removeIf(std::not_fn(isAskable));
    return questions;
}

} // namespace exams
