/*
 * Runs one PulseAudio server for the process and gives each room a null sink as its speaker and
 * that sink's monitor as its microphone. Whatever is played to the speaker can so be recorded
 * without hardware. Rooms steer the server through pactl and listen through parec, and a room is
 * ready only once Qt reports both devices as its defaults. The server ends with the application
 * object, which therefore has to exist before the first room.
 */
#include "support/sound_room.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QProcess>
#include <QTest>

namespace support {
namespace {

constexpr int startingMilliseconds = 20'000;
const QString speaker = "room";
const QString microphone = "mic";

// Shared by all rooms; null while no server runs.
QProcess* server = nullptr;

void endServer()
{
    server->terminate();
    server->waitForFinished();
    delete std::exchange(server, nullptr);
}

/// Starts the server of this process, with no devices, unless it runs already.
void startServer(SoundRoom& room)
{
    if (server)
        return;
    // The server keeps its cookie and state under these.
    qputenv("HOME", qgetenv("XDG_RUNTIME_DIR"));
    qunsetenv("XDG_CONFIG_HOME");
    server = new QProcess;
    server->start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--realtime=no", "-L",
                                 "module-native-protocol-unix"});
    // pactl prints nothing to its standard output as long as it cannot reach the server.
    const auto isUp = [&room] { return !room.control({"info"}).isEmpty(); };
    if (!server->waitForStarted() || !QTest::qWaitFor(isUp, startingMilliseconds)) {
        // Read before endServer() deletes the process that holds it.
        const std::string error = server->readAllStandardError().toStdString();
        endServer();
        throw std::runtime_error("The sound server did not start: " + error);
    }
    // Registered only after a successful start, since a failed one has already ended the server.
    qAddPostRoutine(endServer);
}

} // namespace

SoundRoom::SoundRoom()
{
    startServer(*this);
    control({"load-module", "module-null-sink", "sink_name=" + speaker, "norewinds=1"});
    // The sink has to be loaded first, as its monitor is the master here. The remapped source
    // gives that monitor a name and a device of its own.
    control({"load-module", "module-remap-source", "master=" + speaker + ".monitor",
             "source_name=" + microphone});
    control({"set-default-sink", speaker});
    control({"set-default-source", microphone});

    // Qt learns of new devices a moment later, and a test should not start before it has.
    const auto isReady = [] {
        return QMediaDevices::defaultAudioOutput().id() == speaker &&
               QMediaDevices::defaultAudioInput().id() == microphone;
    };
    if (!QTest::qWaitFor(isReady, startingMilliseconds))
        throw std::runtime_error("The sound server's devices did not come");
}

SoundRoom::~SoundRoom()
{
    // Unloading by name takes away every instance of the module, also those that a test has
    // loaded. The source goes before the sink on which it rests.
    control({"unload-module", "module-remap-source"});
    control({"unload-module", "module-null-sink"});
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
    // Unsigned 8-bit samples rest at 128. A sample of 150 is 22 away and counts as loud; one of
    // 140 is 12 away and does not.
    constexpr int loud = 16;
    constexpr int silence = 128;
    QProcess ear;
    ear.start("parec", {"--device=" + microphone, "--format=u8", "--channels=1", "--latency-msec=50"});
    const auto isLoud = [](char sample) { return std::abs(static_cast<uchar>(sample) - silence) > loud; };
    // Each look takes only the samples that came since the last one, and events are handled in
    // between, so sound played by this process goes on.
    const bool hasHeard = QTest::qWaitFor([&] { return std::ranges::any_of(ear.readAll(), isLoud); }, 30'000);
    ear.kill();
    ear.waitForFinished();
    return hasHeard;
}

} // namespace support
