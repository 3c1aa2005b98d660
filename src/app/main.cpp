/*
 * Starts the program in a fixed order and turns a SetupError from any step into one line on stderr
 * and a failing exit code. Settings that need no display come first, then the command line, then
 * the display, the device and the application itself. Slow work, such as the fonts and the icon,
 * runs beside this.
 */
#include "app/application.h"
#include "app/command_line.h"
#include "platform/qt/allocator.h"
#include "platform/qt/desktop_device.h"
#include "platform/qt/fonts.h"
#include "platform/qt/renderer.h"
#include "platform/qt/script_engine.h"
#include "platform/setup_error.h"
#include "toolkit/panels/navigator.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>

namespace {

using platform::SetupError;

// Has to run before the command line is parsed, because the default data folder is derived from
// the application name.
void describeApplication()
{
    QGuiApplication::setApplicationName("sorvane");
    QGuiApplication::setApplicationVersion(SORVANE_VERSION);
    QGuiApplication::setDesktopFileName("com.tovexa.sorvane");
}

/// Qt answers a missing display with several warnings and an abort; we answer with one line.
std::unique_ptr<QGuiApplication> connectToDisplay(int& argc, char** argv)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type == QtFatalMsg) {
            std::fputs("sorvane: cannot open a display\n", stderr);
            // Leaves at once, before Qt's own abort and without running destructors. Lesser
            // messages are dropped until the default handler is restored below.
            std::_Exit(EXIT_FAILURE);
        }
    });
    auto gui = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(nullptr);
    return gui;
}

/// The largest icon that a desktop shows for a window.
constexpr QSize largestIcon(256, 256);

/// Decoded beside the start-up rather than before the first frame, and kept at no more than a desktop shows.
void setWindowIcon(const QString& path)
{
    // The application waits for the pool before it ends.
    QThreadPool::globalInstance()->start([path] {
        QImageReader reader(path);
        // A 1024x512 icon is decoded to 256x128, while one within the limit keeps its size.
        if (reader.size().width() > largestIcon.width() || reader.size().height() > largestIcon.height())
            reader.setScaledSize(reader.size().scaled(largestIcon, Qt::KeepAspectRatio));
        const QImage picture = reader.read();
        // Pixmaps and the window icon belong to the GUI thread, so the pool thread hands over a
        // QImage and the rest is queued there.
        if (!picture.isNull())
            QMetaObject::invokeMethod(
                qApp, [picture] { QGuiApplication::setWindowIcon(QPixmap::fromImage(picture)); });
    });
}

platform::DesktopOptions desktopOptions(const app::CommandLine& commandLine)
{
    // Needs the application object, since applicationDirPath() depends on it.
    const QString package =
        QDir::cleanPath(QGuiApplication::applicationDirPath() + "/" SORVANE_CONTENT_FROM_BINARY);
    if (!QFile::exists(package + "/language.xml"))
        throw SetupError(QString("the course is missing from %1; ./run build makes it").arg(package));
    // Creates missing parents too, and succeeds if the folder already exists.
    if (!QDir().mkpath(commandLine.dataFolder))
        throw SetupError(QString("cannot make the data folder %1").arg(commandLine.dataFolder));
    return {commandLine.screen, commandLine.locale, package, commandLine.dataFolder};
}

int run(int argc, char** argv)
{
    platform::tuneAllocator();
    platform::interpretBindings();
    platform::drawUpdatesAtOnce();
    describeApplication();
    const auto commandLine = app::CommandLine::parse(QStringList(argv, argv + argc));
    // Answered before the display is opened, so help also works without one.
    if (commandLine.wantsHelp) {
        std::fputs(qUtf8Printable(app::CommandLine::help()), stdout);
        return EXIT_SUCCESS;
    }
    // The thread is joined when run() ends, also when an exception leaves it.
    const std::jthread fontConfiguration = platform::readFontConfigurationAside();
    const auto settings = platform::Settings::load(commandLine.settingsFile);

    const auto gui = connectToDisplay(argc, argv);
    platform::chooseRenderer();
    // Declared before the application, so that it is destroyed after it.
    platform::DesktopDevice desktop(desktopOptions(commandLine));
    setWindowIcon(desktop.device().files.locate("Asset/appIcon.png"));
    app::Application application(desktop.device(), settings);
    application.launch();
    QTimer::singleShot(toolkit::Navigator::firstViewTime, [&desktop] { desktop.loadMultimediaAside(); });
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const SetupError& error) {
        std::fprintf(stderr, "sorvane: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
