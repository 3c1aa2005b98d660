/*
 * Makes a sine tone as a complete 16-bit PCM WAV file, and measures the pitch and length of a tone
 * in float samples.
 */
#include "media/tones.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>
#include <numbers>

namespace media {

QByteArray toneFile(double hertz, double seconds, int rate, int channels)
{
    const auto frames = static_cast<qint32>(seconds * rate);
    const qint32 frameBytes = 2 * channels;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out the first 8 of the 44 header bytes: 8000 mono frames make 16000
    // data bytes, so 16036 stands here.
    out << 36 + frames * frameBytes;
    out.writeRawData("WAVEfmt ", 8);
    // QDataStream writes an int as 32 bits, so the 16-bit fields need their casts.
    out << 16 << qint16(1) << qint16(channels) << rate << rate * frameBytes << qint16(frameBytes)
        << qint16(16);
    out.writeRawData("data", 4);
    out << frames * frameBytes;
    for (int index = 0; index < frames * channels; ++index) {
        // Integer division gives every channel of a frame the same sample.
        const int frame = index / channels;
        out << qint16(8000 * std::sin(2 * std::numbers::pi * hertz * frame / rate));
    }
    return file;
}

Tone toneIn(const QList<float>& samples, int rate)
{
    constexpr float loud = 0.05F;
    QList<qsizetype> rises;
    bool isLow = true;
    for (qsizetype index = 0; index < samples.size(); ++index) {
        if (isLow && samples[index] > loud)
            rises.append(index);
        // Samples within 0.05 of zero keep the last state, so noise around the zero line does not
        // count as another wave.
        isLow = std::abs(samples[index]) > loud ? samples[index] < 0 : isLow;
    }
    if (rises.size() < 2)
        return {};
    // The time is counted in waves, so that gaps which a busy machine leaves do not pass for sound.
    QList<qsizetype> spans;
    for (qsizetype index = 10; index < rises.size(); ++index)
        spans.append(rises[index] - rises[index - 10]);
    // A gap lengthens just the spans that cross it, and the median passes over those. At 44100
    // samples a second, a median of 1002 gives 441000 / 1002, about 440 Hz.
    std::ranges::sort(spans);
    const double hertz = 10.0 * rate / static_cast<double>(spans.value(spans.size() / 2, 1));
    return {hertz, static_cast<double>(rises.size()) / hertz};
}

} // namespace media
