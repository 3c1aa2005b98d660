#pragma once

#include <QString>

#include <optional>

namespace lessons {

/// Turns notes in text-flow markup into rich text; nothing for notes that are plain text or not well-formed.
///
/// Paragraphs, spans, line breaks, size, colour and weight are kept. Of everything else only the text is,
/// so the result refers to nothing outside itself.
std::optional<QString> richTextOf(const QString& notes);

} // namespace lessons
