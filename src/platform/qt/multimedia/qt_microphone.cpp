/*
 * Records from the default input device as mono float samples and hands them on in short blocks,
 * scaled by the chosen gain. Each capture has an audio source of its own, owned by m_sources,
 * whose readyRead signal drives takeSamples and then deliver. The returned Pending holds the code
 * that ends the capture.
 */
#include "platform/qt/multimedia/qt_microphone.h"

#include <QAudioSource>
#include <QMediaDevices>
#include <QPointer>

namespace platform {
namespace {

constexpr float neutralGain = 50;
/// Short blocks keep a level meter lively, and little is lost when a capture stops.
constexpr qint64 blockMicroseconds = 30'000;

std::vector<float> takeSamples(QIODevice& input, int gain)
{
    const QByteArray bytes = input.readAll();
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.constData(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    // A gain of 50 leaves samples as they are. At 100 a sample of 0.3 becomes 0.6, while 0.7 would
    // become 1.4 and is cut to 1.
    for (float& sample : samples)
        sample = std::clamp(sample * static_cast<float>(gain) / neutralGain, -1.F, 1.F);
    return samples;
}

} // namespace

Pending QtMicrophone::capture(CaptureSettings settings, std::function<void(Block)> deliver)
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return {};

    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setSampleRate(settings.samplesPerSecond);
    format.setChannelConfig(QAudioFormat::ChannelConfigMono);
    auto* source = new QAudioSource(device, format, &m_sources);
    source->setBufferSize(format.bytesForDuration(blockMicroseconds));

    QMetaObject::Connection hearing;
    if (QIODevice* input = source->start()) {
        hearing = QObject::connect(input, &QIODevice::readyRead, source, [=] {
            if (const std::vector<float> block = takeSamples(*input, settings.gain); !block.empty())
                deliver(block);
        });
    }
    // Disconnecting comes first because the source is deleted only when the event loop gets to it,
    // and until then it could still deliver a block.
    return Pending([source = QPointer(source), hearing] {
        QObject::disconnect(hearing);
        if (source)
            source->deleteLater();
    });
}

} // namespace platform
