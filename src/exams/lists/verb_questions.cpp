/*
 * Makes two questions of each verb entry: a board pairing pronouns with forms, and a typing
 * question with a keyboard. An entry starts with the verb, and its forms follow in the order of
 * the pronouns. boardOf does the shared work: areConjugated uses it to test an entry, and
 * verbQuestions to build from it. One bad entry leaves the whole list without questions.
 */
#include "exams/lists/verb_questions.h"

#include "exams/lists/common_questions.h"

namespace exams {
namespace {

const QStringList pronouns = {"Je", "Tu", "Il", "Nous", "Vous", "Ils"};
constexpr qsizetype lettersThatNeedNoDecoys = 15;
constexpr qsizetype lettersWithDecoys = 16;

QString pronounOf(const Term& form, qsizetype person)
{
    // "Je parle" contains "Je" and keeps it, while "J'aime" does not and gets "J'". The other
    // persons go by position alone.
    return person == 0 && !form.eSub.contains(pronouns[0]) ? "J'" : pronouns[person];
}

ExamItem boardOf(const Terms& entry)
{
    ExamItem board;
    board.type = QuestionKind::Match;
    board.verb = toolkit::makeRef(entry.first());
    board.tenseNum = board.verb->tenseNum;
    // The limit to six forms keeps the person within the list of pronouns; further forms are
    // ignored.
    for (const TermRef& form : sharedCopies(entry.mid(1, pronouns.size()))) {
        // addPair raises allNum with each pair, so before the call it is the index of the current
        // person.
        const QString pronoun = pronounOf(*form, board.allNum);
        // The term is const, so the pronoun is removed from a copy: "Tu parles" becomes "parles",
        // which is both the text of the right card and the pairing key.
        const QString bare = QString(form->eSub).remove(pronoun).trimmed();
        addPair(board, pronoun, bare, {{}, form->eSub, bare, form});
    }
    return board;
}

/// The letters of the forms, and some others where those alone would give the answer away.
QString keyboardFor(const QList<Card>& forms, toolkit::Random& random)
{
    QString letters;
    QString decoys = "abcdefghijklmnopqrstuvwxyz";
    for (const Card& form : forms) {
        for (const QChar letter : form.text) {
            if (letter != ' ' && letter != '\'' && !letters.contains(letter))
                letters.append(letter);
            // Letters of the forms leave the decoys, so none is offered twice.
            decoys.remove(letter);
        }
    }
    if (letters.size() >= lettersThatNeedNoDecoys)
        return letters;
    std::ranges::shuffle(decoys, random);
    // Nine letters get 7 decoys, which makes 16. The decoys always suffice: n letters take at most
    // n of the 26 away, and only 16 - n are needed.
    return letters + decoys.first(lettersWithDecoys - letters.size());
}

} // namespace

bool areConjugated(const TermLists& verbs)
{
    return std::ranges::all_of(verbs, [](const Terms& entry) {
        // The size is tested first because first() and boardOf need an entry that is not empty.
        // The board test then rejects forms with nothing left once the pronoun is gone.
        return entry.size() > 1 && !entry.first().eSub.isEmpty() && entry.first().tenseNum >= 0 &&
               entry.first().tenseNum < tenseCount && isAskable(boardOf(entry));
    });
}

Questions verbQuestions(const TermLists& verbs, toolkit::Random& random)
{
    if (!areConjugated(verbs))
        return {};

    Questions questions;
    for (const Terms& entry : verbs) {
        const ExamItem board = boardOf(entry);
        // The typing question keeps the verb, tense and cards of the board; only its type and its
        // keyboard differ.
        ExamItem typing = board;
        typing.type = QuestionKind::FillVerbs;
        typing.listStr = keyboardFor(board.rightArray, random);
        questions << board << typing;
    }
    return questions;
}

} // namespace exams
