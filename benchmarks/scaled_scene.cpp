#include "benchmarks/figures.h"
#include "benchmarks/phone.h"
#include "benchmarks/real_time.h"

#include <QQuickWindow>
#include <QTimer>

#include <sys/resource.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto settling = 2s;
constexpr auto restingSpan = 5s;
constexpr int runs = 3;
/// Its start bubble shows on the first screen of the road.
constexpr unsigned secondStep = 2;
const QString frames = "frames";
const QString cpuSeconds = "cpu seconds";

double cpuSecondsSoFar()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The kana road, whose start bubble moves without end, watched for a while once it has been drawn.
Readings roadAtRest(const Installation& installation, QSize screen)
{
    RealTime time;
    Phone phone(installation, time, {}, screen);
    phone.learner().open("tile0");
    phone.learner().waitFor("step1");
    time.advance(settling);

    Readings readings;
    const QObject counting;
    QObject::connect(&phone.window(), &QQuickWindow::frameSwapped, &counting, [&] { ++readings[frames]; });
    const double cpuBefore = cpuSecondsSoFar();
    QEventLoop resting;
    QTimer::singleShot(restingSpan, &resting, &QEventLoop::quit);
    resting.exec();
    readings[cpuSeconds] = cpuSecondsSoFar() - cpuBefore;
    return readings;
}

const Probe phoneProbe("restingPhone", [](const Installation& installation) {
    return roadAtRest(installation, support::screens::tallPhone);
});
const Probe tabletProbe("restingTablet", [](const Installation& installation) {
    return roadAtRest(installation, support::screens::tablet);
});

/// A device, and a display that its screen does not fit, so that the app scales its scene. Each step is drawn
/// once, but the software painter paints the whole screen into its picture, and that picture is scaled whole:
/// the limits hold the cost there, a display that fits being the yardstick, and a larger screen costs more.
struct Scaling {
    const char* figure;
    const Probe& probe;
    QSize display;
    double limit;
};
const Scaling scalings[]{
    {"scaled_rest_phone", phoneProbe, {1366, 768}, 6},
    {"scaled_rest_tablet", tabletProbe, {1280, 1024}, 7.5},
};
/// Each step of a motion is one frame, as on a display that fits.
constexpr double framesLimit = 1.1;

struct Rest {
    double frames = 0;
    double cpuSeconds = 0;
};

/// The medians of the runs, on the display that is current when it is called.
Rest restOn(const Probe& probe, const support::RealApp& app)
{
    QList<double> frameCounts;
    QList<double> seconds;
    for (int run = 0; run < runs; ++run) {
        const Readings readings = probe.runOn(app);
        frameCounts.append(readings[frames]);
        seconds.append(readings[cpuSeconds]);
    }
    return {median(frameCounts), median(seconds)};
}

} // namespace

Figures measureScaledScene(Bench& bench)
{
    Figures figures;
    double mostFrames = 0;
    for (const auto& [figure, probe, display, limit] : scalings) {
        const support::RealApp app(bench.server);
        enrol(app, secondStep);
        const Rest fitting = restOn(probe, app);
        Rest scaled;
        {
            const support::Desktop small(display);
            scaled = restOn(probe, app);
        }
        qInfo("%s: the road at rest for %lld s drew %.0f frames in %.2f s of CPU on a display that fits, "
              "%.0f frames in %.2f s on %dx%d",
              figure, qint64(std::chrono::seconds(restingSpan).count()), fitting.frames, fitting.cpuSeconds,
              scaled.frames, scaled.cpuSeconds, display.width(), display.height());
        mostFrames = std::max(mostFrames, scaled.frames / fitting.frames);
        figures.append({figure, scaled.cpuSeconds / fitting.cpuSeconds, limit});
    }
    figures.append({"scaled_frames", mostFrames, framesLimit});
    return figures;
}

} // namespace bench
