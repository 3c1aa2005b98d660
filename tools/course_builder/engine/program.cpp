/*
 * Runs an external program and blocks until it ends, turning a failed start, a crash or a non-zero
 * exit code into a SourceError.
 */
#include "engine/program.h"

#include "engine/source_error.h"

#include <QProcess>

namespace course {

QByteArray runProgram(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    constexpr int noTimeLimit = -1;

    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(noTimeLimit))
        throw SourceError(program, "cannot be started; is it installed?");

    process.write(input);
    // Marks the end of the input; a program that reads to the end would otherwise wait for ever.
    process.closeWriteChannel();
    process.waitForFinished(noTimeLimit);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw SourceError(program, "failed: " + process.readAllStandardError().trimmed());
    return process.readAllStandardOutput();
}

} // namespace course
