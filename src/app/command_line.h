#pragma once

#include <QSize>
#include <QStringList>

namespace app {

/// What the app was started with.
struct CommandLine {
    QSize screen;
    QString locale;
    QString dataFolder;
    QString settingsFile;
    bool wantsHelp = false;

    /// Throws platform::SetupError for anything that it does not understand.
    static CommandLine parse(const QStringList& arguments);
    static QString help();
};

} // namespace app
