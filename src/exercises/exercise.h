#pragma once

#include "records/lesson_records.h"

namespace exercises {

/// A copy of a dialogue line, to be put in order.
struct Exercise : records::LessonLine {
    /// Its segments in the right order.
    QStringList listAc;
};

/// The lines that have 3 to 15 segments, in their order.
QList<Exercise> exercisesOf(const QList<records::LessonLine>& lines);

} // namespace exercises
