#pragma once

#include "records/lesson_records.h"

#include <QList>

#include <array>

namespace lessons {

using Slides = QList<records::LessonSlide>;
using Lines = QList<records::LessonLine>;
using Words = QList<records::LessonWord>;

/// The lesson ids in course order. There is no lesson 288.
inline constexpr std::array<unsigned, 36> classJsonArray{
    272, 273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284, 285, 286, 287, 289, 290,
    291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 304, 305, 306, 307, 308};

/// The one lesson whose media ship with the app.
inline constexpr unsigned packagedLesson = classJsonArray.front();

/// What a lesson teaches, in one mother language.
struct Lesson {
    Slides pvArray;
    /// The lines of each page of `pvArray`.
    QList<Lines> msArray;
    Lines allSubArray;
    Words wordArray;
    /// The grammar and usage notes.
    QString important;
    QString title;
};

} // namespace lessons
