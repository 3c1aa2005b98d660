/*
 * Makes reading and writing questions from a list of kana. The kana are first copied into terms
 * that stand in the same order, so one index serves both lists. readingQuestions then walks that
 * index, adding a choice at each step and a board wherever a group of five is complete or the list
 * ends. The order of the list decides the options and the groups, so any shuffling has to happen
 * before the call.
 */
#include "exams/lists/kana_questions.h"

#include "exams/lists/common_questions.h"

namespace exams {
namespace {

constexpr qsizetype pairsOfABoard = 5;

QList<TermRef> termsOf(const records::KanaList& list)
{
    QList<TermRef> terms;
    for (const auto& kana : list) {
        Term term;
        // Copies the sound record part of the kana; the assignments below add the texts.
        static_cast<records::SoundRecord&>(term) = *kana;
        term.eSub = kana->eSub;
        term.cSub = kana->cSub;
        term.img = kana->img;
        term.practiseTxt = kana->practiseTxt;
        terms.append(toolkit::makeRef(term));
    }
    return terms;
}

QString correctionOf(const records::KanaItem& kana, Correction correction)
{
    // A kana without a memory tip falls back to its practice text.
    return correction == Correction::MemoryTip && !kana.lSub.isEmpty() ? kana.lSub : kana.practiseTxt;
}

/// Pairs the hiragana of a group with their katakana. The first kana fill up a short board, by their
/// readings.
ExamItem boardOf(const QList<qsizetype>& group, const records::KanaList& kana, const QList<TermRef>& terms,
                 Correction correction)
{
    ExamItem board;
    board.type = QuestionKind::WordMatch;
    for (const qsizetype index : group) {
        const QString answer = correctionOf(*kana[index], correction);
        // The answer is both the correction and the pairing key, so kana of a group that share an
        // answer can pair with each other.
        addPair(board, kana[index]->leftSub, kana[index]->rightSub, {{}, answer, answer, terms[index]});
    }
    // With 8 kana the last group has 3, so the first 2 kana fill the board. In a list of 3 or 4
    // the fillers are already on the board and appear a second time, under the key of their eSub.
    for (const TermRef& filler : terms.first(pairsOfABoard - group.size()))
        addPair(board, filler);
    return board;
}

} // namespace

Questions readingQuestions(const records::KanaList& kana, Correction correction, toolkit::Random& random)
{
    // A choice takes the first three terms without checking, and a board of five can always be
    // filled from a list of three.
    if (kana.size() < optionsOfAChoice)
        return {};

    const QList<TermRef> terms = termsOf(kana);
    Questions questions;
    for (qsizetype index = 0; index < kana.size(); ++index) {
        questions.append(choiceQuestion(terms, index, correctionOf(*kana[index], correction), random));
        if (const auto group = groupEndingAt(index, pairsOfABoard, kana.size()); !group.isEmpty())
            questions.append(boardOf(group, kana, terms, correction));
    }
    return questions;
}

Questions writingQuestions(const records::KanaList& kana)
{
    Questions questions;
    for (const TermRef& term : termsOf(kana)) {
        // The reference is used only before the next emplaceBack, which may move the list's
        // elements.
        ExamItem& question = questions.emplaceBack();
        question.type = QuestionKind::WriteExam;
        question.rightAc = term;
    }
    return questions;
}

} // namespace exams
