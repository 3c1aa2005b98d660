#pragma once

#include "exams/engine/exam_item.h"
#include "toolkit/data/xml.h"

namespace exams {

/// The multiple-choice questions of the `exam` elements in and below `element`, in document order.
Questions questionsOfExamText(const toolkit::XmlElement& element);

} // namespace exams
