/*
 * Walks an XML tree and makes a multiple-choice question of each usable `exam` element.
 * questionsOfExamText does the walk and questionOf reads one element, whose unusable content costs
 * only that element its question.
 */
#include "exams/lists/exam_text.h"

namespace exams {
namespace {

/// Nothing for an element without a first option, or whose right option is empty.
std::optional<ExamItem> questionOf(const toolkit::XmlElement& exam)
{
    ExamItem question;
    question.type = QuestionKind::Choose;
    question.title = exam.attribute("title");
    question.right = exam.attribute("explain");
    for (const QString letter : {"A", "B", "C", "D"}) {
        Term option;
        option.option = exam.attribute(letter + "Question");
        if (option.option.isEmpty() && letter == "A")
            return std::nullopt;
        // An empty B stays as a blank option, while an empty C or D is left out. With only C empty
        // the options are A, B and D.
        if (option.option.isEmpty() && letter != "B")
            continue;
        question.ac.append(toolkit::makeRef(option));
        // rightAc is the very record just added to the options, so it can be found among them.
        if (letter == exam.attribute("right") && !option.option.isEmpty())
            question.rightAc = question.ac.last();
    }
    return question.rightAc ? std::optional(question) : std::nullopt;
}

} // namespace

Questions questionsOfExamText(const toolkit::XmlElement& element)
{
    Questions questions;
    QList<toolkit::XmlElement> waiting{element};
    while (!waiting.isEmpty()) {
        const toolkit::XmlElement next = waiting.takeFirst();
        // Putting the children ahead of the waiting siblings keeps document order; adding them at
        // the end would go level by level instead.
        waiting = next.children() + waiting;
        if (const auto question = next.name() == "exam" ? questionOf(next) : std::nullopt)
            questions.append(*question);
    }
    return questions;
}

} // namespace exams
