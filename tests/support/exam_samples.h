#pragma once

#include "exams/engine/exam_request.h"

/// Small inputs for the exam types that the course has no content for. The sounds are those of real kana.
namespace support::samples {

exams::Term term(const QString& eSub, const QString& cSub);

/// The first of twelve words.
exams::Terms words(qsizetype count);
/// A sentence of that many different words.
exams::Term sentenceOf(int wordCount);
exams::Terms dialogue(int lineCount, const QString& speaker = {});
/// A verb in the present tense, with forms that include their pronouns.
exams::Terms verb(const QString& name, const QStringList& forms);
exams::Terms avoir();
/// That many questions with four options, of which the second is right.
toolkit::XmlDocument examText(int questionCount);

// No exam type builds these two kinds, so they are asked by way of the wrong-answer book.
exams::ExamItem missedFillWord();
exams::ExamItem missedSoundBoard();

} // namespace support::samples
