#pragma once

#include <QStringList>

namespace speech {

/// Whether Open JTalk's phonemes say what the Hepburn romaji spells.
bool soundsLike(const QStringList& phonemes, const QString& romaji);

} // namespace speech
