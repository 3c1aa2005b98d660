/*
 * Builds the two exams that mix an exam text with words, sentences and verbs. Both first check
 * that the parts are whole, and one bad entry leaves the exam without questions. combinedExam goes
 * through the store: each part's questions are read or built there, then drawn from, and compared
 * with the wrong-answer book. combinedChallenge uses neither the store nor the book and builds its
 * questions anew on each call.
 */
#include "exams/lists/combined_questions.h"

#include "exams/lists/common_questions.h"
#include "exams/lists/exam_text.h"
#include "exams/lists/verb_questions.h"
#include "exams/lists/word_questions.h"
#include "shell/config.h"
#include "toolkit/chance.h"

namespace exams {
namespace {

using shell::Config;
using toolkit::shuffled;

/// The draws fill an exam up to this, besides its verbs and the sentences that it always has.
constexpr qsizetype wantedQuestions = 21;
constexpr qsizetype sentencesOfEveryExam = 5;
constexpr qsizetype fewestWordsInAChallenge = 6;

bool areWhole(const ExamParts& parts)
{
    return areTranslated(parts.word.ac) && areTranslated(parts.book.ac) && areConjugated(parts.verbs.ac);
}

// The key is the name followed by the number, such as "word3". When that key is stored, `build`
// does not run, so the part's present content has no effect on the result.
Questions storedOrBuilt(const QString& name, int num, const std::function<Questions()>& build)
{
    const QString key = name + QString::number(num);
    if (const auto stored = Config::per().read<Questions>(key))
        return *stored;
    const Questions built = build();
    // An empty result is not stored, so the next exam with this number builds again.
    if (!built.isEmpty())
        Config::per().set(key, built);
    return built;
}

/// A stored question comes up again and again, and is to be in the book only once.
Questions markedIfMissed(Questions questions, const Questions& wrongBook)
{
    // The comparison is by encoded bytes, so every encoded field has to agree, even the order of
    // the options. Questions kept in the store meet this, while a choice built anew could have its
    // options shuffled differently.
    QSet<QByteArray> missed;
    for (const ExamItem& question : wrongBook)
        missed.insert(toolkit::Encoder::encode(question).bytes);
    for (ExamItem& question : questions) {
        // Entries of the book count as a match only if they were encoded with isWrong set, so the
        // flag is set on a copy before encoding.
        ExamItem marked = question;
        marked.isWrong = true;
        question.isWrong = missed.contains(toolkit::Encoder::encode(marked).bytes);
    }
    return questions;
}

/// Takes the questions of one kind out of a list.
Questions takeAll(QuestionKind kind, Questions& questions)
{
    Questions taken;
    const auto isOfKind = [kind](const ExamItem& question) { return question.type == kind; };
    std::ranges::copy_if(questions, std::back_inserter(taken), isOfKind);
    questions.removeIf(isOfKind);
    return taken;
}

Questions drawn(const Questions& questions, qsizetype count, toolkit::Random& random)
{
    return shuffled(questions, random).mid(0, count);
}

} // namespace

Questions combinedExam(const ExamParts& parts, const Questions& wrongBook, toolkit::Random& random)
{
    const qsizetype wordCount = parts.word.ac.size();
    // A part without words is allowed, but one or two words are too few for the options of a
    // choice and reject the whole exam.
    if (!areWhole(parts) || (wordCount > 0 && wordCount < optionsOfAChoice))
        return {};

    const Questions examText = questionsOfExamText(parts.exam.ac.root());
    Questions verbs =
        storedOrBuilt("verbs", parts.verbs.num, [&] { return verbQuestions(parts.verbs.ac, random); });
    Questions words =
        storedOrBuilt("word", parts.word.num, [&] { return wordQuestions(parts.word.ac, random); });
    const Questions sentences =
        storedOrBuilt("book", parts.book.num, [&] { return sentenceQuestions(parts.book.ac); });
    // One save covers whatever the three calls above have set.
    Config::per().save();

    // This has to come before `room` is worked out: it leaves only the orderings and boards in
    // `words`, and these are all asked and take up room.
    const Questions choices = takeAll(QuestionKind::WordPractise, words);
    const qsizetype room = std::max<qsizetype>(0, wantedQuestions - examText.size() - words.size());
    // Four fifths of the room go to word choices and one fifth to further sentences. With 8 exam
    // text questions and 3 other word questions the room is 10, which gives up to 8 choices and 5
    // + 2 = 7 sentences.
    Questions stored = drawn(choices, room * 4 / 5, random);
    stored += drawn(sentences, sentencesOfEveryExam + room / 5, random);
    stored += words + takeAll(QuestionKind::FillVerbs, verbs);
    return examText + markedIfMissed(stored, wrongBook);
}

Questions combinedChallenge(const ExamParts& parts, toolkit::Random& random)
{
    if (!areWhole(parts))
        return {};

    Questions questions = questionsOfExamText(parts.exam.ac.root());
    questions += verbQuestions(parts.verbs.ac, random);
    questions += wordBoards(parts.word.ac);
    // The short sentences are dropped before the draw, so they do not use up any of its five
    // places.
    questions +=
        drawn(sentenceQuestions(parts.book.ac, fewestWordsInAChallenge), sentencesOfEveryExam, random);
    return shuffled(questions, random);
}

} // namespace exams
