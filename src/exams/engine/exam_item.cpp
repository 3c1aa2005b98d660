/*
 * Decides, kind by kind, whether a question can be put to a learner. isAskable picks the check for
 * the question's type and leaves the longer ones to hasPairs and canBeTyped. It only reads the
 * question, so any list can be filtered with it.
 */
#include "exams/engine/exam_item.h"

namespace exams {
namespace {

bool hasPairs(const ExamItem& question)
{
    const auto isWhole = [](const Card& card) { return card.data && !card.text.isEmpty(); };
    const QList<Card>& left = question.leftArray;
    const QList<Card>& right = question.rightArray;
    // Keys must occur equally often on both sides, in any order: left a, a, b passes against right
    // b, a, a but not against a, b, b.
    return !left.isEmpty() && std::ranges::all_of(left + right, isWhole) &&
           std::ranges::is_permutation(left, right, {}, &Card::rightStr, &Card::rightStr);
}

bool canBeTyped(const QString& answer, const QString& letters)
{
    // The apostrophe and the space count as typeable even when the question's own letters lack
    // them.
    const QString keys = letters + "' ";
    return !answer.isEmpty() &&
           std::ranges::all_of(answer, [&](QChar letter) { return keys.contains(letter); });
}

} // namespace

bool isAskable(const ExamItem& question)
{
    switch (question.type) {
    case QuestionKind::WordPractise:
    case QuestionKind::Choose:
        return question.ac.contains(question.rightAc);
    case QuestionKind::WordMatch:
    case QuestionKind::Match:
    case QuestionKind::MatchSound:
        return hasPairs(question) && question.allNum == question.leftArray.size();
    case QuestionKind::Array:
        return question.rightAc && !question.listAc.isEmpty();
    case QuestionKind::WordArray:
        return !question.listAc.isEmpty();
    case QuestionKind::FillWord:
        return canBeTyped(question.answer, question.listStr);
    case QuestionKind::FillVerbs:
        return question.verb && hasPairs(question);
    case QuestionKind::WriteExam:
    case QuestionKind::ListenRecord:
    case QuestionKind::RecordListen:
        return question.rightAc != nullptr;
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

} // namespace exams
