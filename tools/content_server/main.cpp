/*
 * Starts the content server from the command line: it settles the options, binds the port, prints
 * the address and then serves. The address is printed after binding, so it shows the real port
 * even when 0 was asked for.
 */
#include "content_server/content_server.h"

#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QString served =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" SORVANE_ROOT_FROM_BINARY);

    const QCommandLineOption port("port", "The port on 127.0.0.1; 0 takes any free one.", "N", "8719");
    const QCommandLineOption root("root", "The folder to serve.", "DIR", served);
    // The default lies beside the default folder and not in it, so the records are not among the
    // files served from there.
    const QCommandLineOption records("records", "The file that receives feedback.", "FILE",
                                     QDir::cleanPath(served + "/../feedback.jsonl"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Serves the course's downloads, and takes feedback that brings the Basic "
        "credential in SORVANE_FORM_CREDENTIAL.");
    parser.addOptions({port, root, records});
    parser.addHelpOption();
    parser.process(application);

    content_server::ContentServer server(
        {parser.value(root), parser.value(records), qEnvironmentVariable("SORVANE_FORM_CREDENTIAL")});
    bool isNumber = false;
    // Fails for text, negative numbers and anything above 65535; for 70000, bind() is not even
    // tried.
    const int wanted = parser.value(port).toUShort(&isNumber);
    const std::optional<int> taken = isNumber ? server.bind(wanted) : std::nullopt;
    if (!taken) {
        std::fprintf(stderr, "content_server: cannot listen on port %s\n",
                     qUtf8Printable(parser.value(port)));
        return EXIT_FAILURE;
    }

    std::printf("http://127.0.0.1:%d/\n", *taken);
    // Output to a pipe is buffered, and serve() blocks, so a reader would otherwise wait for the
    // address.
    std::fflush(stdout);
    server.serve();
}
