#pragma once

#include "lessons/store/lesson.h"
#include "toolkit/data/xml.h"

namespace lessons {

/// The lesson in the file whose root is given, with the translations of one mother language.
Lesson readLessonFile(const toolkit::XmlElement& root, unsigned id, const QString& language);

} // namespace lessons
