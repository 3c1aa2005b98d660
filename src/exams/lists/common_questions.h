#pragma once

#include "exams/engine/exam_item.h"
#include "toolkit/runtime.h"

/// The pieces that lists of kana and lists of words are both made of.
namespace exams {

inline constexpr qsizetype optionsOfAChoice = 3;

/// Asks for the term at `index`, among options that have mostly been asked before it.
ExamItem choiceQuestion(const QList<TermRef>& terms, qsizetype index, const QString& correction,
                        toolkit::Random& random);

/// The indexes of the group of `size` that ends with `index`; none unless it is full or the list ends there.
QList<qsizetype> groupEndingAt(qsizetype index, qsizetype size, qsizetype listLength);

/// Copies of the terms, for the questions of one exam to share.
QList<TermRef> sharedCopies(const QList<Term>& terms);

/// The written term and, on a second line, its reading or meaning.
QString bothSidesOf(const Term& term);

/// Adds a left and a right card to a board; each is `card` with its own text.
void addPair(ExamItem& board, const QString& leftText, const QString& rightText, Card card);
/// Adds the pair of a term's reading or meaning and its written form.
void addPair(ExamItem& board, const TermRef& term);

} // namespace exams
