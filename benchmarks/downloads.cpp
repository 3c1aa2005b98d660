/*
 * Compares how long the app takes to fetch and store a lesson with how long curl takes for the
 * same files. The probe drives the app through five lessons in a process of its own and returns
 * three medians, and measureDownloads() provides the delayed server and turns the ratio into the
 * figure. The app has to fetch a lesson first, because curl's list of addresses is read from what
 * the app has just stored.
 */
#include "benchmarks/figures.h"
#include "benchmarks/phone.h"
#include "benchmarks/real_time.h"
#include "lessons/store/down_load.h"
#include "lessons/store/media_address.h"

#include <QDirIterator>

#include <httplib.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto serverDelay = 20ms;
constexpr int lessonCount = 5;

/// One curl, on one connection, fetches what the app has stored of a lesson.
double timeCurl(unsigned lesson)
{
    const QTemporaryDir target;
    const QDir stored(lessons::media_address::local(lesson, {}));
    QStringList arguments{"--silent", "--fail", "--fail-early", "--noproxy", "*"};
    for (QDirIterator file(stored.filePath(QString::number(lesson)), QDir::Files,
                           QDirIterator::Subdirectories);
         file.hasNext();) {
        // The length of the list so far gives each file a name of its own: five options, the
        // address and --output make 7 for the first file, then 10, 13 and so on.
        arguments << lessons::media_address::onServer(stored.relativeFilePath(file.next())) << "--output"
                  << target.filePath(QString::number(arguments.size()));
    }

    QElapsedTimer time;
    time.start();
    if (QProcess::execute("curl", arguments) != 0)
        throw std::runtime_error("curl failed");
    return millisecondsOf(time);
}

/// From the tap on a lesson's tile until the lesson is stored whole.
Readings downloadTimes(const Installation& installation)
{
    RealTime time;
    Phone phone(installation, time);
    // The filter notes the moment of each press, from which millisecondsSinceTouch() counts in the
    // listener below.
    phone.window().installEventFilter(&time);
    support::Learner& learner = phone.learner();
    learner.settle();

    QList<double> app, curl, ratios;
    auto& download = lessons::DownLoad::getInstance();
    download.addEventListener(lessons::DownLoad::LOAD_FINISH, &time,
                              [&] { app.append(time.millisecondsSinceTouch()); });
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        learner.tap(QString("tile%1").arg(lesson + 1));
        learner.waitUntil([&] { return app.size() == lesson; });
        learner.settle();
        learner.pressBack();
        learner.settle();
        // curl runs only after the app has settled, so that the two do not compete for the server.
        curl.append(timeCurl(download.jsonStr()));
        // Each lesson is compared with itself, so lessons of different sizes weigh the same in the
        // median.
        ratios.append(app.last() / curl.last());
    }
    return {{"app", median(app)}, {"curl", median(curl)}, {"ratio", median(ratios)}};
}

const Probe probe("downloads", downloadTimes);

} // namespace

Figures measureDownloads(Bench&)
{
    const support::LocalServer slowServer(support::serverFolder(), [](httplib::Server& http) {
        // Unhandled passes the request on to the server's usual handling once the delay is over.
        http.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
            std::this_thread::sleep_for(serverDelay);
            return httplib::Server::HandlerResponse::Unhandled;
        });
    });
    const support::RealApp app(slowServer);
    enrol(app);
    const Readings times = probe.runOn(app);
    qInfo("download: %.0f ms, curl %.0f ms", times["app"], times["curl"]);
    return {{"download", times["ratio"], 1.25}};
}

} // namespace bench
