// Prints `name value limit` for each figure, and fails when one is over its limit. What lies behind the
// figures goes to standard error. Arguments name the groups to measure; without any, all are.

#include "benchmarks/figures.h"
#include "benchmarks/probe.h"
#include "platform/qt/allocator.h"
#include "platform/qt/renderer.h"
#include "support/sound_room.h"

#include <QGuiApplication>

namespace {

using namespace bench;

// The groups are measured in the order of this table, whatever the order of the arguments.
const std::pair<QString, Figures (*)(Bench&)> groups[]{
    {"launches", measureLaunches},   {"growth", measureGrowth},   {"saves", measureSaves},
    {"downloads", measureDownloads}, {"screens", measureScreens}, {"scaled", measureScaledScene},
};

bool measure(Bench& bench, const QStringList& wanted)
{
    bool isWithinLimits = true;
    for (const auto& [group, measureGroup] : groups) {
        if (!wanted.isEmpty() && !wanted.contains(group))
            continue;
        for (const auto& [name, value, limit] : measureGroup(bench)) {
            // The value is rounded for print only: 1.254 against a limit of 1.25 prints as 1.25
            // and still fails.
            std::printf("%s %.2f %g\n", name, value, limit);
            // Shows each figure at once even when the output goes to a pipe.
            std::fflush(stdout);
            // A value equal to its limit passes, which a limit of 0 depends on. Measuring goes on
            // after a failure, so all wanted figures are printed.
            isWithinLimits = isWithinLimits && value <= limit;
        }
    }
    return isWithinLimits;
}

bool run(int argc, char** argv)
{
    const QStringList arguments(argv + 1, argv + argc);
    // Probe::runOn() starts this same program with the option in front. The child has to branch
    // off here, before the option would be refused as an unknown group.
    if (arguments.value(0) == Probe::option) {
        platform::tuneAllocator();
        const QGuiApplication application(argc, argv);
        QGuiApplication::setApplicationVersion(SORVANE_VERSION);
        platform::chooseRenderer();
        Probe::serve(arguments.mid(1));
        return true;
    }
    // Names are checked before the desktop and the servers are set up, so a mistyped one fails
    // early.
    for (const QString& name : arguments) {
        if (std::ranges::none_of(groups, [&](const auto& group) { return group.first == name; }))
            throw std::runtime_error("The groups are launches, growth, saves, downloads, screens and scaled");
    }

    const QTemporaryDir runtimeFolder;
    // Set before any program is started, as child processes inherit the environment.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QCoreApplication application(argc, argv);
    support::Desktop desktop;
    const support::SoundRoom room;
    const support::LocalServer server;
    // Declared last, so that the filled installation it may own is destroyed before the server and
    // the desktop.
    Bench bench{desktop, server};
    return measure(bench, arguments);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sorvane_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
