/*
 * Command-line entry of the course builder. main() prepares Qt's environment, parses the request
 * and runs a listing or a build inside Problems::attempt(), so that a thrown error ends as a
 * message and a failing exit code. build() plans the course and leaves it to OutputFolder to make
 * what is out of date.
 */
#include "engine/output_folder.h"
#include "engine/parallel.h"
#include "planner.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>
#include <optional>

using namespace course;

namespace {

/// What the command line asks for.
struct Request {
    Inputs inputs;
    QString output;
    int threads;
    bool listsDrawings;
};

Request parseCommandLine()
{
    const QCommandLineOption content("content", "The course's sources.", "folder", "content");
    const QCommandLineOption output("output", "Receives content/ and server/.", "folder", "build");
    const QCommandLineOption code("code", "This program's sources.", "folder", "tools/course_builder");
    const QCommandLineOption strokes("strokes", "The app's stroke parser, which this program shares.",
                                     "folder", "src/toolkit/strokes");
    const QCommandLineOption fonts("fonts", "Holds Noto Sans CJK.", "folder", SORVANE_NOTO_DIR);
    const QCommandLineOption jobs("jobs", "How many run at once; by default SORVANE_JOBS, or all processors.",
                                  "count", QString::number(defaultThreadCount()));
    const QCommandLineOption sets("picture-sets",
                                  "Holds a folder for each picture set; by default the content's.", "folder");
    const QCommandLineOption list(
        "list-drawings", "Makes nothing, but lists the files of the picture sets that the sources use.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Builds the app's content package and the content server's files.");
    parser.addHelpOption();
    parser.addOptions({content, output, code, fonts, strokes, jobs, sets, list});
    // Needs the application object to exist, and ends the program itself on --help or an unknown
    // option.
    parser.process(*qApp);
    // The folders are matched to Inputs by position, so their order matters here.
    return {{parser.value(content), parser.value(code), parser.value(fonts), parser.value(strokes),
             parser.value(sets)},
            parser.value(output),
            std::max(1, parser.value(jobs).toInt()),
            parser.isSet(list)};
}

void listDrawings(const Request& request, Problems& problems)
{
    const QStringList drawings = planCourse(request.inputs, problems).drawingsUsed;
    if (problems.messages().isEmpty()) {
        for (const QString& file : drawings)
            std::cout << file.toStdString() << '\n';
    }
}

void build(const Request& request, Problems& problems)
{
    // Taken before the planning, so that a source edited during the build no longer matches it on
    // the next run.
    const Fingerprint sources = sourcesOf(request.inputs);
    OutputFolder output(request.output);
    if (output.isCompleteFor(sources))
        return;

    const Plan plan = planCourse(request.inputs, problems).plan;
    // A plan with gaps must not reach update(), which deletes the files that the plan does not
    // make.
    if (!problems.messages().isEmpty())
        return;

    const int made = output.update(plan, request.threads, problems);
    std::cout << "Course: made " << made << " files\n";
    // After a failure the ledger keeps "unfinished" for the sources, so the next run plans again
    // and makes what is still lacking.
    if (problems.messages().isEmpty())
        output.markCompleteFor(sources);
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to be set before the application is constructed, which is when Qt chooses its platform
    // plugin; this one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt looks into the user's runtime folder as it starts, and warns where there is none, as for root
    // outside a login. The builder keeps nothing there, so an empty folder of its own does.
    std::optional<QTemporaryDir> runtimeFolder;
    // The folder is made only when needed. Its holder is declared before the application, so it is
    // deleted after the application has gone.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.emplace().path()));
    const QGuiApplication application(argc, argv);
    const Request request = parseCommandLine();

    Problems problems;
    problems.attempt(
        [&] { request.listsDrawings ? listDrawings(request, problems) : build(request, problems); });
    return problems.report();
}
