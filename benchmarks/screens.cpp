#include "benchmarks/figures.h"
#include "benchmarks/phone.h"
#include "benchmarks/real_time.h"
#include "benchmarks/walk.h"
#include "platform/qt/multimedia/qt_speaker.h"
#include "support/fake_clock.h"

#include <QCoreApplication>
#include <QTest>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr double frameMilliseconds = 16.7;
constexpr int runs = 5;
/// How long a learner looks at the home list before the first tap.
constexpr auto firstGlance = 1s;
constexpr int restMilliseconds = 2000;
const QString idleFrames = "idle frames";

/// The real speaker, which tells when it has handed the first samples of a sound to the output device.
class WatchedSpeaker : public platform::QtSpeaker {
public:
    std::unique_ptr<platform::Channel> play(platform::Sound sound, qreal volume,
                                            std::function<void()> ended) override
    {
        sound.render = [this, render = sound.render](qint64 first, std::span<platform::Frame> frames) {
            render(first, frames);
            m_wasAsked = true;
        };
        m_wasAsked = false;
        auto channel = QtSpeaker::play(std::move(sound), volume, std::move(ended));
        // Without an open device no samples are asked for.
        if (m_wasAsked)
            began();
        return channel;
    }

    std::function<void()> began = [] {};

private:
    bool m_wasAsked = false;
};

Readings stallsAndRest(const Installation& installation)
{
    RealTime time;
    Phone phone(installation, time);
    phone.window().installEventFilter(&time);
    phone.learner().wait(firstGlance);
    time.takeLongestStall();

    Readings readings;
    walkEveryScreen(phone.learner(), [&](const QString& screen) {
        readings[screen] = std::max(readings[screen], time.takeLongestStall());
    });

    phone.learner().settle();
    readings[idleFrames] = 0;
    const QObject counting;
    QObject::connect(&phone.window(), &QQuickWindow::frameSwapped, &counting,
                     [&] { ++readings[idleFrames]; });
    time.advance(5s);
    return readings;
}

/// The first of these taps makes the first sound of the run.
Readings soundDelays(const Installation& installation)
{
    RealTime time;
    WatchedSpeaker speaker;
    Phone phone(installation, time, {.speaker = &speaker});
    phone.window().installEventFilter(&time);
    support::Learner& learner = phone.learner();
    for (const char* control : {"tile0", "step1", "doubleBtnOne"})
        learner.open(control);
    learner.wait(2s);

    Readings readings;
    for (const QString kana : {"kana1", "kana2", "kana3", "kana4", "kana0"}) {
        speaker.began = [&, kana] { readings.insert(kana, time.millisecondsSinceTouch()); };
        learner.tap(kana);
        learner.waitUntil([&] { return readings.contains(kana); }, 5s);
        learner.wait(400ms);
    }
    return readings;
}

/// The slides and pauses run on a virtual clock, or this would take two hours. Every screen is really drawn.
Readings memoryOverRounds(const Installation& installation)
{
    support::FakeClock clock;
    Phone phone(installation, clock, {.clock = &clock});
    Readings readings;
    for (int round = 1; round <= 100; ++round) {
        walkEveryScreen(phone.learner(), [&](const QString&) { phone.learner().screenshot(); });
        if (round != 10 && round != 100)
            continue;
        // The video and the last sounds end in real time.
        QTest::qWait(restMilliseconds);
        readings.insert(QString::number(round), memoryOf(QCoreApplication::applicationPid(), "VmRSS"));
    }
    return readings;
}

const Probe stallProbe("stalls", stallsAndRest);
const Probe soundProbe("sounds", soundDelays);
const Probe growthProbe("growth", memoryOverRounds);

Readings runAfresh(const Probe& probe, Bench& bench)
{
    const support::RealApp app(bench.server);
    enrol(app);
    return probe.runOn(app);
}

/// The median of each reading over several runs, which leaves out what other programs caused.
Readings mediansOf(const Probe& probe, Bench& bench)
{
    QMap<QString, QList<double>> series;
    for (int run = 0; run < runs; ++run) {
        const Readings readings = runAfresh(probe, bench);
        for (const auto& [name, value] : readings.asKeyValueRange())
            series[name].append(value);
    }
    Readings medians;
    for (const auto& [name, values] : series.asKeyValueRange())
        medians.insert(name, median(values));
    return medians;
}

double longestInFrames(const char* what, const Readings& milliseconds)
{
    QStringList parts;
    for (const auto& [name, value] : milliseconds.asKeyValueRange())
        parts.append(QString("%1 %2").arg(name).arg(value, 0, 'f', 1));
    qInfo("%s, in ms: %s", what, qUtf8Printable(parts.join(", ")));
    return std::ranges::max(milliseconds) / frameMilliseconds;
}

} // namespace

Figures measureScreens(Bench& bench)
{
    Readings stalls = mediansOf(stallProbe, bench);
    const double idle = stalls.take(idleFrames);
    return {
        {"open", longestInFrames("longest stalls", stalls), 3},
        {"tap_to_sound", longestInFrames("tap to sound", mediansOf(soundProbe, bench)), 1},
        {"idle", idle, 0},
    };
}

Figures measureGrowth(Bench& bench)
{
    const Readings memory = runAfresh(growthProbe, bench);
    qInfo("memory: %.1f MiB after 100 rounds, %.1f MiB after 10", memory["100"], memory["10"]);
    return {{"growth", memory["100"] / memory["10"], 1.05}};
}

} // namespace bench
