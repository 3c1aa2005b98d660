#pragma once

#include "platform/speaker.h"

#include <QList>

#include <optional>

namespace media {

/// A recording as the kana recorder takes it: mono, from -fullScale to fullScale.
using Samples = QList<int>;
inline constexpr int fullScale = 32767;

// Each of these converts to the speaker's rate request by request, and keeps the pitch.

/// A compressed sound file. Nothing for one that is empty, cut short or no sound.
std::optional<platform::Sound> decodeSound(const QString& name, const QByteArray& file);
platform::Sound soundOf(Samples samples, int samplesPerSecond);
/// A recording as the lessons' and the exams' recorders take it: mono floats, 44,100 a second.
platform::Sound soundOfFloats(QByteArray floats);

platform::Sound repeated(platform::Sound sound, int times);

} // namespace media
