#include "support/sound_room.h"

#include <QTest>

namespace support {
namespace {
constexpr int startingMilliseconds = 20'000;
}

SoundRoom::SoundRoom()
{
    // The server keeps its cookie and state under these.
    qputenv("HOME", qgetenv("XDG_RUNTIME_DIR"));
    qunsetenv("XDG_CONFIG_HOME");
    m_server.start("pulseaudio",
                   {"-n", "--daemonize=no", "--exit-idle-time=-1", "--realtime=no", "-L",
                    "module-native-protocol-unix", "-L", "module-null-sink sink_name=room norewinds=1", "-L",
                    "module-remap-source master=room.monitor source_name=mic"});
    const auto isUp = [this] { return control({"list", "short", "sources"}).contains("mic"); };
    if (!m_server.waitForStarted() || !QTest::qWaitFor(isUp, startingMilliseconds))
        throw std::runtime_error("The sound server did not start: " +
                                 m_server.readAllStandardError().toStdString());
}

SoundRoom::~SoundRoom()
{
    m_server.terminate();
    m_server.waitForFinished();
}

QString SoundRoom::control(const QStringList& arguments)
{
    QProcess pactl;
    pactl.start("pactl", arguments);
    pactl.waitForFinished();
    return pactl.readAllStandardOutput();
}

bool SoundRoom::hearsSomething()
{
    constexpr int loud = 16;
    constexpr int silence = 128;
    QProcess ear;
    ear.start("parec", {"--device=mic", "--format=u8", "--channels=1", "--latency-msec=50"});
    const auto isLoud = [](char sample) { return std::abs(static_cast<uchar>(sample) - silence) > loud; };
    const bool hasHeard = QTest::qWaitFor([&] { return std::ranges::any_of(ear.readAll(), isLoud); }, 30'000);
    ear.kill();
    ear.waitForFinished();
    return hasHeard;
}

} // namespace support
