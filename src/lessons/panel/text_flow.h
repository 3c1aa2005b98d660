#pragma once

#include <QString>

#include <optional>

namespace lessons {

/// Turns notes in text-flow markup into rich text; nothing for notes that are plain text or not well-formed.
///
/// Paragraphs, spans, line breaks, size, colour and weight are kept. Of everything else only the text is,
/// so the result refers to nothing outside itself.
std::optional<QString> richTextOf(const QString& notes);

/// Turns plain notes into rich text that draws the Japanese they quote in `japaneseFamily`. Notes are written
/// in the mother language and quote Japanese in 「」, so that a quote with kana in it is Japanese.
QString richTextOfPlain(const QString& notes, const QString& japaneseFamily);

} // namespace lessons
