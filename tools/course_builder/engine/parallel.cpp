/*
 * Runs numbered pieces of work on a thread pool of its own, and lets the thread that finishes one
 * report the progress from a shared atomic counter.
 */
#include "engine/parallel.h"

#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <cstdio>

namespace course {
namespace {

constexpr int progressSteps = 10;
constexpr int fewestJobsWorthProgress = 20;

void printProgress(const char* label, int done, int count)
{
    // True when `done` enters another tenth: of 25 jobs the third prints, as 30 / 25 is 1 and 20 /
    // 25 is 0.
    const bool reachedStep = done * progressSteps / count != (done - 1) * progressSteps / count;
    if (!reachedStep || count < fewestJobsWorthProgress)
        return;
    std::printf("%s: %d of %d\n", label, done, count);
    std::fflush(stdout);
}

} // namespace

int defaultThreadCount()
{
    const int requested = qEnvironmentVariableIntValue("SORVANE_JOBS");
    return requested > 0 ? requested : QThread::idealThreadCount();
}

void inParallel(const char* label, int count, int threads, const std::function<void(int)>& work)
{
    std::atomic<int> done = 0;
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    for (int index = 0; index < count; ++index) {
        pool.start([&, index] {
            work(index);
            printProgress(label, ++done, count);
        });
    }
    // The tasks hold `done` and `work` by reference, so none may outlive this call.
    pool.waitForDone();
}

} // namespace course
