#include "support/warnings.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // No test reaches the display or the sound server of whoever runs it.
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("PULSE_SERVER");
    qunsetenv("DISPLAY");

    const QGuiApplication application(argc, argv);
    support::failOnWarnings();
    return RUN_ALL_TESTS();
}
