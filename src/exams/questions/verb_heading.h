#pragma once

#include "exams/engine/exam_item.h"

namespace exams {

/// Completes `opening`, which ends inside quotation marks, with the question's verb and tense. `chineseLink`
/// joins the two in Chinese.
QString verbHeading(const QString& opening, const ExamItem& question, const QString& chineseLink);

} // namespace exams
