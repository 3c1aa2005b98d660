#pragma once

#include <QByteArray>
#include <QList>

namespace media {

/// A WAV file of a sine tone.
QByteArray toneFile(double hertz, double seconds, int rate, int channels);

struct Tone {
    double hertz;
    double seconds;
};
/// The tone in `samples`, from its first loud sample to its last.
Tone toneIn(const QList<float>& samples, int rate);

} // namespace media
