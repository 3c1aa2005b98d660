#pragma once

#include "audio/samples.h"

#include <QString>

namespace course {

/// Decodes a WAV or MP3 file of any rate and any number of channels.
Samples readSound(const QString& file);

QByteArray encodeMp3(const Samples& sound);

} // namespace course
