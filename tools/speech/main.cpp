/*
 * Runs the recording of the course's speech from the command line. The options become a request,
 * the course's sources become a list of utterances narrowed to the wanted folders, and a studio
 * clears out and records what that list calls for. Problems from reading and recording gather in
 * one object, whose report becomes the exit code.
 */
#include "studio.h"

#include "sources/course.h"

#include <QCommandLineParser>

#include <algorithm>
#include <iostream>

using namespace course;

namespace {

/// What the command line asks for.
struct Request {
    QDir content;
    speech::OpenJTalk synthesiser;
    QStringList only;
};

Request parseCommandLine()
{
    const QCommandLineOption content("content", "The course's sources.", "folder", "content");
    const QCommandLineOption dictionary("dictionary", "Open JTalk's dictionary.", "folder",
                                        "/var/lib/mecab/dic/open-jtalk/naist-jdic");
    QCommandLineParser parser;
    parser.setApplicationDescription("Speaks the texts of the course that are new or have changed.");
    parser.addHelpOption();
    parser.addOptions({content, dictionary});
    parser.addPositionalArgument("voices", "The folder of the .htsvoice files.");
    parser.addPositionalArgument("only", "Folders of content/speech/, such as words or lessons/03.",
                                 "[only...]");
    parser.process(*qApp);

    const QStringList arguments = parser.positionalArguments();
    // Ends the process, so first() below never meets an empty list.
    if (arguments.isEmpty())
        parser.showHelp(EXIT_FAILURE);
    return {parser.value(content), {arguments.first(), parser.value(dictionary)}, arguments.mid(1)};
}

bool isWanted(const Utterance& utterance, const QStringList& only)
{
    // A plain prefix test: "lessons" takes in lessons/03, and so does "lessons/0".
    const auto holdsIt = [&](const QString& folder) { return utterance.folder.startsWith(folder); };
    return only.isEmpty() || std::ranges::any_of(only, holdsIt);
}

void speak(const Request& request, Problems& problems)
{
    QList<Utterance> script = readCourse(request.content, problems).utterances();
    // The studio learns of folders only through this list, so narrowing it also keeps the clean-up
    // away from folders that were not asked for.
    script.removeIf([&](const Utterance& utterance) { return !isWanted(utterance, request.only); });

    speech::Studio studio(request.content, script);
    if (problems.messages().isEmpty()) // A source that could not be read may still need its recordings.
        studio.removeUnusedRecordings();
    // Comes after the test above, so that misreadings found while recording don't hold back the
    // clean-up.
    const int recorded = studio.record(request.synthesiser, problems);
    std::cout << "Speech: made " << recorded << " recordings\n";
}

} // namespace

int main(int argc, char* argv[])
{
    // Must exist before the command line is parsed, which goes through qApp.
    const QCoreApplication application(argc, argv);
    const Request request = parseCommandLine();

    Problems problems;
    problems.attempt([&] { speak(request, problems); });
    return problems.report();
}
