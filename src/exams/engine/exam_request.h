#pragma once

#include "exams/engine/exam_item.h"
#include "records/kana_records.h"
#include "toolkit/data/xml.h"

#include <variant>

namespace exams {

enum class ExamType {
    BreakKana,
    KanaExam,
    KanaWriteExam,
    Kana,
    WriteKana,
    /// Sentences to put in order.
    Book,
    Word,
    PreWord,
    /// Dialogues to listen to and to record.
    PhoneticUi,
    RecordUi,
    Verbs,
    Exam,
    BreakExam,
    /// A review of the wrong-answer book.
    WrongTest,
};

/// Which exam is wanted.
struct ExamParent {
    ExamType type = ExamType::Kana;
    /// Names whoever asked; no exam type reads it.
    QString bookNum = {};
    /// The button that asked. One of them wants its words shuffled.
    int btnNum = 0;
};

/// Words, or sentences.
using Terms = QList<Term>;
/// Dialogues, or verb entries: each a verb followed by its forms, with their pronouns.
using TermLists = QList<Terms>;

template <class Content>
struct ExamPart {
    /// The questions made of the part are stored under this number.
    int num = 0;
    Content ac = {};
};

/// What a combined exam is made of.
struct ExamParts {
    ExamPart<toolkit::XmlDocument> exam = {};
    ExamPart<Terms> word = {};
    ExamPart<Terms> book = {};
    ExamPart<TermLists> verbs = {};
};

/// What an exam is made of. Each type takes one of these, and a review none.
using ExamInput = std::variant<records::KanaList, Terms, TermLists, ExamParts>;

/// A challenge fails at its third wrong answer.
inline bool isBreakThrough(ExamType type)
{
    return type == ExamType::BreakKana || type == ExamType::BreakExam;
}

/// A rated exam ends with a trophy or a failure, and asks before the learner leaves it.
inline bool isRated(ExamType type)
{
    return isBreakThrough(type) || type == ExamType::KanaExam || type == ExamType::Exam;
}

} // namespace exams
