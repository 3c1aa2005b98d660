/*
 * Turns the program's arguments into a CommandLine and supplies the help text. Whatever it cannot
 * accept becomes a SetupError whose message names the bad part.
 */
#include "app/command_line.h"

#include "platform/setup_error.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace app {
namespace {

using platform::SetupError;

constexpr int smallestSide = 240;
constexpr int largestSide = 4096;

QSize screenSize(const QString& text)
{
    const QRegularExpressionMatch match = QRegularExpression(R"(^(\d+)x(\d+)$)").match(text);
    // Text that does not match gives empty captures, which become 0x0 and fail the check below. So
    // does a number too large for an int.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // 414x896 passes and 896x414 fails, being wider than high. Bounding the smaller width from
    // below and the larger height from above covers both sides.
    if (size.width() < smallestSide || size.height() < size.width() || size.height() > largestSide) {
        throw SetupError(
            QString("bad screen size '%1': expected an upright WxH such as 414x896, from %2 to %3 a side")
                .arg(text, QString::number(smallestSide), QString::number(largestSide)));
    }
    return size;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    const QCommandLineOption screen("screen", {}, "WxH", "414x896");
    const QCommandLineOption locale("locale", {}, "CODE");
    // This folder's path contains the application name, which must therefore be set before parse()
    // is called.
    const QCommandLineOption data("data-dir", {}, "DIR",
                                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption settings("settings", {}, "FILE");
    const QCommandLineOption help(QStringList{"h", "help"});

    QCommandLineParser parser;
    parser.addOptions({screen, locale, data, settings, help});
    // parse() leaves the error to us, where process() would print it and end the program.
    if (!parser.parse(arguments))
        throw SetupError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw SetupError(QString("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    return {screenSize(parser.value(screen)), parser.value(locale), parser.value(data),
            parser.value(settings), parser.isSet(help)};
}

QString CommandLine::help()
{
    // ./run --help prints the same file, before anything is built.
    QFile options(":/app/options.txt");
    options.open(QIODevice::ReadOnly);
    return "Usage: sorvane [options]\n" + QString::fromUtf8(options.readAll());
}

} // namespace app
