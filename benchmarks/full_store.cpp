/*
 * Fills a store with lessons, chart content and recordings, and times a save of it against one of
 * a nearly empty store. Bench::full() enrols a learner, has the fill probe do the work in another
 * process and hands the same installation to later callers. Filling goes through the app's own
 * loaders, which answer later, so each request is followed by a wait that turns the event loop.
 */
#include "app/wiring.h"
#include "benchmarks/figures.h"
#include "benchmarks/phone.h"
#include "benchmarks/walk.h"
#include "kana_chart/pools/kana_pools.h"
#include "kana_study/study/learn_kana.h"
#include "lessons/recorder/own_voice.h"
#include "lessons/store/down_load.h"
#include "shell/view_names.h"
#include "support/fake_clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace bench {
namespace {

using namespace kana_chart;
using shell::Config;

constexpr int recordingCount = 200;
constexpr int recordingSeconds = 3;
// Odd, so that median() takes the true middle: index 150, with 150 values on either side.
constexpr int saveCount = 301;

// The condition is tested before the limit, so one that already holds returns without a turn of
// the loop.
void waitUntil(const std::function<bool()>& condition)
{
    for (const QDeadlineTimer limit(std::chrono::minutes(1)); !condition();) {
        if (limit.hasExpired())
            throw std::runtime_error("The store could not be filled");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void fetchLessons()
{
    for (unsigned index = 0; index < lessons::classJsonArray.size(); ++index) {
        // One lesson is fetched at a time, and each has a minute of its own.
        const lessons::StoredLesson lesson(Config::localLanguage, lessons::classJsonArray[index]);
        lessons::DownLoad::getInstance().startDownLoad(index);
        waitUntil([&] { return lesson.isComplete(); });
    }
}

/// Has the chart's own loader keep all that the step's activities need.
void takeStep(const ChartStep& step)
{
    FileRequest request;
    KanaPools pools(request);
    bool isReady = false;
    const auto ready = [&](const auto&) { isReady = true; };
    // Taking the flag also clears it, so the same callback can serve the next request. An answer
    // that came before the wait is not lost, as the flag is then already set.
    const auto await = [&] { waitUntil([&] { return std::exchange(isReady, false); }); };

    if (step.type == StepType::Culture) {
        request.start(step.num, ContentKind::KanaBasic, step.classNum, ready);
    } else if (step.type == StepType::Book) {
        request.start(step.kanaNum, ContentKind::KannaLearn, step.classNum, ready);
        await();
        // The shared row is read here, so the request above must have been answered first.
        const DownLoad& row = DownLoad::getInstance();
        const kana_study::LearnKana study(nullptr, row.jsonStr(), kanaOf(row.msArray()), {});
        pools.dealGame(step.kanaNum, ready);
    } else {
        pools.testPool(step, ready);
        await();
        pools.challengePool(step.kanaNum, ready);
    }
    // Each branch leaves its last request open for this wait. Returning earlier would leave the
    // callback with references to locals that are gone.
    await();
}

void takeChart(toolkit::Navigator& navigator)
{
    navigator.pushView(shell::views::kanaChart);
    std::optional<Chart> chart;
    // The key is the language followed by kanaAc, such as cnkanaAc, and the optional stays empty
    // until a chart can be read under it.
    waitUntil(
        [&] { return (chart = Config::per().read<Chart>(Config::localLanguage + "kanaAc")).has_value(); });
    for (const auto& part : *chart) {
        for (const auto& step : std::as_const(part->ac))
            takeStep(*step);
    }
}

void keepRecordings()
{
    constexpr qsizetype bytes = recordingSeconds * platform::Sound::frameRate * sizeof(float);
    for (int take = 0; take < recordingCount; ++take) {
        const auto [line, lesson] = std::div(take, int(lessons::classJsonArray.size()));
        // Each take is filled with a byte value of its own, which 200 takes allow, so no two
        // recordings are alike. The length is ten times the seconds, here 30.
        Config::per().set(QString("%1recordObj0_%2").arg(lessons::classJsonArray[lesson]).arg(line),
                          lessons::Recording{QByteArray(bytes, char(take)), 10 * recordingSeconds});
        Config::per().save();
    }
}

/// One run of the app, without its looks, for each mother language.
Readings fill(const Installation& installation)
{
    platform::DesktopDevice desktop(optionsFor(installation));
    for (const QString language : {"trcn", "en", "ko", "fr", "vi", "idn", "cn"}) {
        toolkit::Runtime runtime(desktop.device(), platform::Settings::load(installation.settingsFile));
        // The language is set before the root view is built and started. cn comes last, so it is
        // the language last set when the run ends.
        runtime.store().set(Config::Key::localLanguage, language);
        shell::SorvaneJanpanese root;
        app::wire(*root.navigator());
        root.start();
        if (!Config::isSingle)
            fetchLessons();
        takeChart(*root.navigator());
        if (language == "cn")
            keepRecordings();
    }
    // There is nothing to report: runOn() learns from the exit code that the filling succeeded.
    return {};
}

double timeSave(toolkit::Store& store, bool value)
{
    // The value alternates from one save to the next and is set before the timer starts, so only
    // the save itself is timed.
    store.set(Config::Key::isShowLM, value);
    QElapsedTimer time;
    time.start();
    if (!store.save())
        throw std::runtime_error("A save failed");
    return millisecondsOf(time);
}

/// The full store holds in memory whatever every screen has read; the other one has a single value.
Readings saveTimes(const Installation& installation)
{
    support::FakeClock clock;
    Phone phone(installation, clock, {.clock = &clock});
    walkEveryScreen(phone.learner(), [](const QString&) {});

    const QTemporaryDir folder;
    // The folder, the file and the store are declared in this order so that the store goes first
    // and the folder last.
    platform::SqliteStoreFile file(folder.filePath("store.sqlite"));
    toolkit::Store nearlyEmpty(file);
    QList<double> full, empty;
    // The two stores take turns, so a slow spell of the machine touches both series.
    for (int save = 0; save < saveCount; ++save) {
        full.append(timeSave(Config::per(), save % 2 == 0));
        empty.append(timeSave(nearlyEmpty, save % 2 == 0));
    }
    return {{"full", median(full)}, {"empty", median(empty)}};
}

const Probe fillProbe("fill", fill);
const Probe saveProbe("saves", saveTimes);

} // namespace

support::RealApp& Bench::full()
{
    if (!filled) {
        // The learner is enrolled before the probe starts, since the app in the probe reads this
        // store.
        enrol(filled.emplace(server));
        fillProbe.runOn(*filled);
        qInfo("full store: %lld MiB", QFileInfo(filled->storePath()).size() >> 20);
    }
    return *filled;
}

Figures measureSaves(Bench& bench)
{
    const Readings times = saveProbe.runOn(bench.full());
    qInfo("save: %.2f ms, nearly empty store %.2f ms", times["full"], times["empty"]);
    return {{"save_full", times["full"] / times["empty"], 2}};
}

} // namespace bench
