#pragma once

#include "exams/engine/exam_item.h"

namespace exams {

/// The stored book of missed questions, newest first.
class WrongBook {
public:
    static inline const QString key = "wrongArray";

    /// Stores an empty book if there is none.
    WrongBook();

    const Questions& questions() const { return m_questions; }
    void add(const ExamItem& missed);
    /// Ends a review of the whole book: only the questions that are still marked as missed stay.
    void keepUncorrected(const QList<toolkit::Ref<ExamItem>>& reviewed);

private:
    void save() const;

    Questions m_questions;
};

} // namespace exams
