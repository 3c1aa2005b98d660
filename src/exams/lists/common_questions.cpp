/*
 * Holds the building blocks of the question lists: options for a choice, groups of neighbouring
 * indexes, term copies and pairs of cards. The list builders walk their terms by index, call
 * choiceQuestion for each and ask groupEndingAt whether a group is complete at that point. Boards
 * grow one addPair at a time, which keeps allNum equal to the number of pairs.
 */
#include "exams/lists/common_questions.h"

#include "toolkit/chance.h"

namespace exams {

ExamItem choiceQuestion(const QList<TermRef>& terms, qsizetype index, const QString& correction,
                        toolkit::Random& random)
{
    // The list must hold at least three terms, which callers check. The first three terms share
    // the same options; from index 3 on they are the term before, one picked at random from the
    // earlier ones, and the term itself.
    const QList<TermRef> options =
        index < optionsOfAChoice
            ? terms.first(optionsOfAChoice)
            : QList{terms[index - 1], terms[toolkit::randomIndex(index - 1, random)], terms[index]};

    ExamItem question;
    question.type = QuestionKind::WordPractise;
    question.rightAc = terms[index];
    question.right = correction;
    question.ac = toolkit::shuffled(options, random);
    return question;
}

QList<qsizetype> groupEndingAt(qsizetype index, qsizetype size, qsizetype listLength)
{
    const qsizetype asked = index + 1;
    if (asked % size != 0 && asked != listLength)
        return {};
    // For index 7, size 5 and a list of 8, the group has 7 % 5 + 1 = 3 places and starts at 8 - 3,
    // giving 5, 6, 7.
    QList<qsizetype> group(index % size + 1);
    std::iota(group.begin(), group.end(), asked - group.size());
    return group;
}

QList<TermRef> sharedCopies(const QList<Term>& terms)
{
    QList<TermRef> copies;
    for (const Term& term : terms)
        copies.append(toolkit::makeRef(term));
    return copies;
}

QString bothSidesOf(const Term& term)
{
    return term.eSub + '\n' + term.cSub;
}

// `card` is taken by value because its text is overwritten for each side; both cards keep the same
// key, correction and term.
void addPair(ExamItem& board, const QString& leftText, const QString& rightText, Card card)
{
    card.text = leftText;
    board.leftArray.append(card);
    card.text = rightText;
    board.rightArray.append(card);
    ++board.allNum;
}

void addPair(ExamItem& board, const TermRef& term)
{
    addPair(board, term->cSub, term->eSub, {{}, bothSidesOf(*term), term->eSub, term});
}

} // namespace exams
