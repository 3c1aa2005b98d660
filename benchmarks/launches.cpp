#include "benchmarks/figures.h"
#include "platform/qt/sqlite_store_file.h"
#include "support/real_app.h"
#include "toolkit/data/store.h"

#include <QElapsedTimer>
#include <QThread>

namespace bench {
namespace {

constexpr QRect window(0, 0, 414, 896);
constexpr int rounds = 15;
constexpr int settlingMilliseconds = 2000;
constexpr int patienceMilliseconds = 20'000;

/// The edges of glyphs differ by a shade from run to run.
bool looksLike(const QImage& one, const QImage& other)
{
    constexpr int shades = 8;
    return std::equal(one.constBits(), one.constBits() + one.sizeInBytes(), other.constBits(),
                      [](int left, int right) { return std::abs(left - right) <= shades; });
}

/// A program whose launch is timed until the display shows what it shows once it has settled.
class Contestant {
public:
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
        waitFor(m_settled);
        milliseconds.append(double(time.nsecsElapsed()) / 1e6);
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
        waitFor(m_bare);
    }

    support::Desktop& m_desktop;
    QProcess& m_process;
    std::function<void()> m_launch;
    QImage m_bare;
    QImage m_settled;
};

void agree(const support::RealApp& app)
{
    platform::SqliteStoreFile file(app.storePath());
    file.write({{"hasSure", toolkit::Encoder::encode(true).bytes}});
}

} // namespace

Figures measureLaunches(support::Desktop& desktop)
{
    const support::LocalServer server;
    QProcess emptyWindow;
    support::RealApp newcomer(server);
    agree(newcomer);

    Contestant empty(desktop, emptyWindow,
                     [&] { emptyWindow.start(support::programPath("empty_window"), {}); });
    Contestant fresh(desktop, newcomer.process(), [&] { newcomer.launch(); });
    for (int round = 0; round < rounds; ++round) {
        for (Contestant* contestant : {&empty, &fresh})
            contestant->run();
    }
    qInfo("launch: %.0f ms, empty window %.0f ms; peak memory %.0f MiB, empty window %.0f MiB",
          median(fresh.milliseconds), median(empty.milliseconds), median(fresh.peakMemory) / 1024,
          median(empty.peakMemory) / 1024);
    return {
        {"start", median(fresh.milliseconds) / median(empty.milliseconds), 1.6},
        {"memory", median(fresh.peakMemory) / median(empty.peakMemory), 1.35},
    };
}

} // namespace bench
