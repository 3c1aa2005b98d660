/*
 * Runs a named measurement in a fresh process of this same program and brings its readings back as
 * text. The constructors register their bodies by name, so parent and child hold the same table.
 * runOn() passes the name and the two paths, and serve() calls the body and prints its readings.
 */
#include "benchmarks/probe.h"

#include <QCoreApplication>

namespace bench {
namespace {

QHash<QString, Probe::Body>& bodies()
{
    // Made on first use, so it exists whichever file's probes are constructed first.
    static QHash<QString, Probe::Body> byName;
    return byName;
}

} // namespace

Probe::Probe(QString name, Body body)
    : m_name(std::move(name))
{
    bodies().insert(m_name, body);
}

Readings Probe::runOn(const support::RealApp& app) const
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {option, m_name, app.dataFolder(), app.settingsFile()});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error(m_name.toStdString() + ": " + process.readAllStandardError().toStdString());

    Readings readings;
    // A line is a name, a tab and a number: app, a tab and 812.500000 become 812.5 under app.
    for (const QString& line : QString(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        readings.insert(line.section('\t', 0, 0), line.section('\t', 1).toDouble());
    return readings;
}

void Probe::serve(const QStringList& arguments)
{
    const Body body = bodies().value(arguments.value(0));
    if (!body)
        throw std::runtime_error("There is no such probe");
    const Readings readings = body({arguments.value(1), arguments.value(2)});
    for (const auto& [name, value] : readings.asKeyValueRange())
        std::printf("%s\t%f\n", qUtf8Printable(name), value);
}

} // namespace bench
