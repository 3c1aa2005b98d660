#pragma once

#include "records/kana_records.h"

namespace exams {

enum class ExamType {
    BreakKana,
    KanaExam,
    KanaWriteExam,
    Kana,
    WriteKana,
};

/// Which exam is wanted.
struct ExamParent {
    ExamType type = ExamType::Kana;
    /// Names whoever asked; no exam type reads it.
    QString bookNum = {};
};

/// What an exam is made of.
using ExamInput = records::KanaList;

/// A challenge fails at its third wrong answer.
inline bool isBreakThrough(ExamType type)
{
    return type == ExamType::BreakKana;
}

/// A rated exam ends with a trophy or a failure, and asks before the learner leaves it.
inline bool isRated(ExamType type)
{
    return isBreakThrough(type) || type == ExamType::KanaExam;
}

} // namespace exams
