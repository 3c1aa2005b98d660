/*
 * Writes a settings file that leads the program to the local server, then starts and kills the
 * program on one data folder.
 */
#include "support/real_app.h"

#include <QDir>

namespace support {

RealApp::RealApp(const LocalServer& server)
{
    // Nothing stands between %1 and newClass, so the slash there has to come from the address.
    const QString settings = "content_server = %1newClass/\nvideo_server = %1newClass/video/\n"
                             "form_service = %1\nform_credential = %2\n";
    writeFile(m_folder.filePath("settings.conf"), settings.arg(server.address(), server.credential).toUtf8());
    QDir().mkpath(dataFolder());
}

void RealApp::launch(const QString& locale, const QStringList& options, QProcessEnvironment environment)
{
    // Replaces the offscreen platform that main() puts into this process's environment, which the
    // default environment copies.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    m_process.setProcessEnvironment(environment);
    m_process.start(programPath("sorvane"), QStringList{"--locale", locale, "--data-dir", dataFolder(),
                                                        "--settings", m_folder.filePath("settings.conf")} +
                                                options);
}

void RealApp::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished();
}

} // namespace support
