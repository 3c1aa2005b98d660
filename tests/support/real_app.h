#pragma once

#include "support/local_server.h"

#include <QProcess>

namespace support {

/// The built program, with a data folder of its own that outlives its runs.
class RealApp {
public:
    /// Its settings point at `server`.
    explicit RealApp(const LocalServer& server);
    ~RealApp() { kill(); }

    /// Starts it on the Desktop, without waiting, with further `options` and in `environment`.
    void launch(const QString& locale = "zh_CN", const QStringList& options = {},
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    /// Ends it as a power cut would.
    void kill();

    QProcess& process() { return m_process; }
    QString dataFolder() const { return m_folder.filePath("data"); }
    QString storePath() const { return dataFolder() + "/store.sqlite"; }
    QString settingsFile() const { return m_folder.filePath("settings.conf"); }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
};

} // namespace support
