#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace media {

struct DecodedSound {
    int rate;
    int channels;
    /// Frame by frame, the channels side by side.
    QList<float> samples;
};

/// Nothing for a file that is empty, cut short or no sound.
std::optional<DecodedSound> decodeSoundFile(const QByteArray& file);

} // namespace media
