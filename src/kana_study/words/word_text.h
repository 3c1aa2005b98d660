#pragma once

#include <QString>

namespace kana_study {

/// A word as styled text in which each stretch from "#" to "&" is blue. Nothing else in it is markup.
QString highlighted(const QString& eSub);
/// The word without its marks.
QString unmarked(QString eSub);
/// A phonetic text between slashes, unless it is empty or brings its own.
QString betweenSlashes(const QString& phonetic);

} // namespace kana_study
