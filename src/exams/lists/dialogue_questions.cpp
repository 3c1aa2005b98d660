/*
 * Turns dialogues into questions that either play a line first or record it first. The two public
 * functions only divide the lines into these two groups, and questionsOf makes the questions from
 * them. The order of the dialogues and of their lines is kept within each group.
 */
#include "exams/lists/dialogue_questions.h"

#include "exams/lists/common_questions.h"

namespace exams {
namespace {

constexpr qsizetype mostLinesAskedTwice = 6;

/// The lines to hear first, followed by those to record first.
Questions questionsOf(const Terms& listenFirst, const Terms& recordFirst)
{
    Questions questions;
    for (const TermRef& line : sharedCopies(listenFirst + recordFirst)) {
        // A single line without text voids the whole list, not just its own question.
        if (line->eSub.isEmpty())
            return {};
        ExamItem question;
        // The number of questions made so far is the position of this line, so the first
        // listenFirst.size() lines become ListenRecord.
        question.type =
            questions.size() < listenFirst.size() ? QuestionKind::ListenRecord : QuestionKind::RecordListen;
        question.rightAc = line;
        questions.append(question);
    }
    return questions;
}

qsizetype fourFifthsOf(const Terms& lines)
{
    return lines.size() * 4 / 5;
}

} // namespace

Questions listeningQuestions(const TermLists& dialogues)
{
    if (dialogues.size() == 1) {
        const Terms& lines = dialogues.first();
        // A short dialogue goes through twice, first heard and then recorded: 6 lines give 12
        // questions.
        if (lines.size() <= mostLinesAskedTwice)
            return questionsOf(lines, lines);
        // The share is rounded down and one is added: of 7 lines, 6 are heard first and 1 is
        // recorded first.
        const qsizetype heardFirst = fourFifthsOf(lines) + 1;
        return questionsOf(lines.first(heardFirst), lines.sliced(heardFirst));
    }

    Terms listenFirst;
    Terms recordFirst;
    for (const Terms& lines : dialogues) {
        // The split is made per dialogue, so each one that has lines ends with some in the
        // recording group. A dialogue of one line gives 1 * 4 / 5 = 0 to hear first.
        listenFirst += lines.first(fourFifthsOf(lines));
        recordFirst += lines.sliced(fourFifthsOf(lines));
    }
    return questionsOf(listenFirst, recordFirst);
}

Questions recordingQuestions(const TermLists& dialogues)
{
    return questionsOf({}, std::accumulate(dialogues.begin(), dialogues.end(), Terms()));
}

} // namespace exams
