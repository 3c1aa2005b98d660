/*
 * Makes questions from words and from sentences. wordQuestions walks the words once, adding a
 * choice for each and, where a group ends, an ordering or a board, with short groups filled up
 * from the start of the list. wordBoards cuts the words into full boards only, and
 * sentenceQuestions splits sentences into segments to put in order. The questions made in one call
 * share one copy of each term.
 */
#include "exams/lists/word_questions.h"

#include "exams/lists/common_questions.h"

namespace exams {
namespace {

constexpr qsizetype wordsToOrder = 4;
constexpr qsizetype pairsOfABoard = 6;
constexpr qsizetype mostWordsOfASentence = 14;

/// The group of `size` words that ends with `index`, if one does, filled up with the first words.
QList<TermRef> filledGroup(const QList<TermRef>& words, qsizetype index, qsizetype size)
{
    const QList<qsizetype> group = groupEndingAt(index, size, words.size());
    if (group.isEmpty())
        return {};
    // With 10 words and a size of 4, the last group is words 8 and 9, followed by 0 and 1. The
    // list must be long enough to supply the fillers.
    return words.sliced(group.first(), group.size()) + words.first(size - group.size());
}

ExamItem orderingOf(const QList<TermRef>& words)
{
    QStringList written;
    QStringList meanings;
    for (const TermRef& word : words) {
        written.append(word->eSub);
        meanings.append(word->cSub);
    }

    ExamItem question;
    question.type = QuestionKind::WordArray;
    question.listAc = words;
    question.eStr = written.join(',');
    question.cStr = meanings.join(',');
    // The correction has two lines: the written words in order, then their meanings in the same
    // order.
    question.right = question.eStr + '\n' + question.cStr;
    return question;
}

ExamItem boardOf(const QList<TermRef>& words)
{
    ExamItem board;
    board.type = QuestionKind::WordMatch;
    for (const TermRef& word : words)
        addPair(board, word);
    return board;
}

ExamItem orderingOf(const TermRef& sentence)
{
    ExamItem question;
    question.type = QuestionKind::Array;
    question.rightAc = sentence;
    question.text = sentence->cSub;
    question.right = sentence->eSub;
    // Skipping empty parts keeps double spaces from making blank segments. Punctuation stays with
    // its word unless a space divides them, and then it counts as a segment.
    for (const QString& word : sentence->eSub.split(' ', Qt::SkipEmptyParts)) {
        Term segment;
        // Each segment is a record of its own, so a word that occurs twice in a sentence gives two
        // separate terms.
        segment.eSub = word;
        question.listAc.append(toolkit::makeRef(segment));
    }
    return question;
}

} // namespace

bool areTranslated(const Terms& terms)
{
    // An empty list passes, so a combined exam may lack words or sentences.
    return std::ranges::none_of(terms,
                                [](const Term& term) { return term.eSub.isEmpty() || term.cSub.isEmpty(); });
}

Questions wordQuestions(const Terms& words, toolkit::Random& random)
{
    // Three words are also the fewest that can fill a board of six, each appearing twice; two
    // would need four fillers from a list of two.
    if (words.size() < optionsOfAChoice || !areTranslated(words))
        return {};

    const QList<TermRef> terms = sharedCopies(words);
    Questions questions;
    for (qsizetype index = 0; index < terms.size(); ++index) {
        questions.append(choiceQuestion(terms, index, bothSidesOf(*terms[index]), random));
        // The two group sizes are checked separately, so the twelfth word is followed by both an
        // ordering and a board.
        if (const auto group = filledGroup(terms, index, wordsToOrder); !group.isEmpty())
            questions.append(orderingOf(group));
        if (const auto group = filledGroup(terms, index, pairsOfABoard); !group.isEmpty())
            questions.append(boardOf(group));
    }
    return questions;
}

Questions wordBoards(const Terms& words)
{
    const QList<TermRef> terms = sharedCopies(words);
    Questions boards;
    // Of 14 words, two boards take 12 and the last 2 are not used.
    for (qsizetype first = 0; first + pairsOfABoard <= terms.size(); first += pairsOfABoard)
        boards.append(boardOf(terms.sliced(first, pairsOfABoard)));
    return boards;
}

Questions sentenceQuestions(const Terms& sentences, qsizetype fewestWords)
{
    if (!areTranslated(sentences))
        return {};

    Questions questions;
    for (const TermRef& sentence : sharedCopies(sentences)) {
        const ExamItem question = orderingOf(sentence);
        // The length is counted in segments after the split, and both limits are included: by
        // default 3 to 14.
        if (question.listAc.size() >= fewestWords && question.listAc.size() <= mostWordsOfASentence)
            questions.append(question);
    }
    return questions;
}

} // namespace exams
