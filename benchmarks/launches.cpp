/*
 * Times four programs from launch until the display shows their settled picture, and reads their
 * peak memory. A contestant is launched once on construction to learn that picture, and then takes
 * its turn in fifteen rounds. All share one display, so each is killed and its window gone before
 * the next one starts. The figures are ratios of medians, with the bare list as the yardstick for
 * the app, and the fresh app as the yardstick for the full store.
 */
#include "benchmarks/figures.h"
#include "benchmarks/phone.h"

#include <QThread>

namespace bench {
namespace {

// The part of the display that is compared, as large as the windows of empty_window and bare_list.
constexpr QRect window(0, 0, 414, 896);
constexpr int rounds = 15;
constexpr int settlingMilliseconds = 2000;
/// What the app still does once it has drawn the list counts towards its memory.
constexpr int afterthoughtMilliseconds = 800;
constexpr int patienceMilliseconds = 20'000;

/// The edges of glyphs differ by a shade from run to run.
bool looksLike(const QImage& one, const QImage& other)
{
    constexpr int shades = 8;
    // Bytes are compared one by one, so each colour channel has its own allowance: 120 matches 128
    // but not 129. Both pictures must have the same size and format, as the length is taken from
    // the first alone.
    return std::equal(one.constBits(), one.constBits() + one.sizeInBytes(), other.constBits(),
                      [](int left, int right) { return std::abs(left - right) <= shades; });
}

/// A program whose launch is timed until the display shows what it shows once it has settled.
class Contestant {
public:
    // The display must be bare at this point, because m_bare is taken before the launch. The
    // constructor ends by restoring that state for the next contestant.
    Contestant(support::Desktop& desktop, QProcess& process, std::function<void()> launch)
        : m_desktop(desktop)
        , m_process(process)
        , m_launch(std::move(launch))
        , m_bare(desktop.picture(window))
    {
        m_launch();
        QThread::msleep(settlingMilliseconds);
        m_settled = desktop.picture(window);
        if (m_settled == m_bare)
            throw std::runtime_error("Nothing was drawn by " + process.program().toStdString());
        end();
    }

    void run()
    {
        QElapsedTimer time;
        time.start();
        m_launch();
        // Matching the settled picture, not just any change, keeps a half-drawn window from
        // stopping the clock.
        waitFor(m_settled);
        milliseconds.append(millisecondsOf(time));
        QThread::msleep(afterthoughtMilliseconds);
        // The statistics vanish with the process, so they are read before end() kills it.
        peakMemory.append(memoryOf(m_process.processId(), "VmHWM"));
        end();
    }

    QList<double> milliseconds;
    QList<double> peakMemory;

private:
    void waitFor(const QImage& picture) const
    {
        for (const QDeadlineTimer limit(patienceMilliseconds); !looksLike(m_desktop.picture(window), picture);
             QThread::msleep(1)) {
            if (limit.hasExpired())
                throw std::runtime_error("The window never settled");
        }
    }
    void end()
    {
        m_process.kill();
        m_process.waitForFinished();
        // A window can outlast its process on the display for a moment. Without this wait the next
        // launch could match the old picture at once.
        waitFor(m_bare);
    }

    support::Desktop& m_desktop;
    QProcess& m_process;
    std::function<void()> m_launch;
    QImage m_bare;
    QImage m_settled;
};

} // namespace

Figures measureLaunches(Bench& bench)
{
    // The contestants keep references to these processes, which therefore have to be declared
    // before them.
    QProcess emptyWindow;
    QProcess bareList;
    support::RealApp newcomer(bench.server);
    // Enrolled but otherwise unfilled, so that it differs from the veteran in what its store
    // holds.
    enrol(newcomer);
    support::RealApp& veteran = bench.full();

    Contestant empty(bench.desktop, emptyWindow,
                     [&] { emptyWindow.start(support::programPath("empty_window"), {}); });
    Contestant bare(bench.desktop, bareList,
                    [&] { bareList.start(support::programPath("bare_list"), {support::packageFolder()}); });
    Contestant fresh(bench.desktop, newcomer.process(), [&] { newcomer.launch(); });
    Contestant full(bench.desktop, veteran.process(), [&] { veteran.launch(); });
    // Every round runs all four, so that a drift in the machine's speed falls on each of them
    // alike.
    for (int round = 0; round < rounds; ++round) {
        for (Contestant* contestant : {&empty, &bare, &fresh, &full})
            contestant->run();
    }
    qInfo("launch: %.0f ms, full store %.0f ms, bare home list %.0f ms", median(fresh.milliseconds),
          median(full.milliseconds), median(bare.milliseconds));
    qInfo("peak memory: %.1f MiB, bare home list %.1f MiB", median(fresh.peakMemory),
          median(bare.peakMemory));
    // Not a figure: a window that draws no text, under the floor that the home list itself sets.
    qInfo("empty window: %.0f ms, %.1f MiB", median(empty.milliseconds), median(empty.peakMemory));
    return {
        {"start", median(fresh.milliseconds) / median(bare.milliseconds), 1.5},
        {"start_full", median(full.milliseconds) / median(fresh.milliseconds), 1.1},
        {"memory", median(fresh.peakMemory) / median(bare.peakMemory), 1.5},
    };
}

} // namespace bench
