// Prints `name value limit` for each figure, and fails when one is over its limit. What lies behind the
// ratios goes to standard error.

#include "benchmarks/figures.h"
#include "support/paths.h"
#include "support/sound_room.h"

#include <QGuiApplication>

double bench::memoryOf(qint64 process, const QByteArray& statistic)
{
    const QByteArray status = support::readFile(QString("/proc/%1/status").arg(process));
    return status.mid(status.indexOf(statistic)).simplified().split(' ').value(1).toDouble();
}

int main(int argc, char** argv)
{
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    support::Desktop desktop;
    const QGuiApplication application(argc, argv);
    const support::SoundRoom room;

    bool isWithinLimits = true;
    for (const auto& [name, value, limit] : bench::measureLaunches(desktop)) {
        std::printf("%s %.2f %g\n", name, value, limit);
        isWithinLimits = isWithinLimits && value <= limit;
    }
    return isWithinLimits ? EXIT_SUCCESS : EXIT_FAILURE;
}
