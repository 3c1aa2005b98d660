/*
 * Answers questions about the device from Qt, from a small file in the data folder and from the
 * session's message bus. The facts are gathered once, at construction. Calls that keep the screen
 * awake go through a pool with a single thread, so the caller does not wait for the bus.
 */
#include "platform/qt/desktop_system.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QUrl>
#include <QUuid>
#include <QWindow>

namespace platform {
namespace {

// Chinese is told apart by script, so zh_HK gives "zh-TW". Any other language loses its country:
// de_AT gives "de".
QString interfaceLanguage(const QLocale& locale)
{
    if (locale.language() != QLocale::Chinese)
        return QLocale::languageToCode(locale.language());
    return locale.script() == QLocale::TraditionalHanScript ? "zh-TW" : "zh-CN";
}

} // namespace

DesktopSystem::DesktopSystem(QSize screen, const QString& localeCode, const QString& dataFolder)
    : m_dataFolder(dataFolder)
{
    // With a second thread, a disconnection could overtake the connection that it is meant to
    // close.
    m_busCalls.setMaxThreadCount(1);
    const QLocale locale = localeCode.isEmpty() ? QLocale::system() : QLocale(localeCode);
    m_facts = {
        .systemName = QSysInfo::kernelType(),
        .screen = screen,
        .language = interfaceLanguage(locale),
        .preferredLanguages = {locale.name().replace('_', '-')},
        .appVersion = QGuiApplication::applicationVersion(),
        .appId = QGuiApplication::desktopFileName(),
        .appFileName = QGuiApplication::applicationName(),
    };
}

// The id is made at the first call and read back from the file afterwards. A file that is missing
// or holds no valid id is replaced. If the new one cannot be written, the id is still returned,
// but the next call makes a different one.
QString DesktopSystem::deviceId()
{
    const QString path = m_dataFolder.filePath("device-id");
    if (QFile kept(path); kept.open(QIODevice::ReadOnly)) {
        if (const QUuid id = QUuid::fromString(QLatin1String(kept.readLine().trimmed())); !id.isNull())
            return id.toString(QUuid::WithoutBraces);
    }

    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    if (QSaveFile file(path); file.open(QIODevice::WriteOnly)) {
        file.write(id + '\n');
        file.commit();
    }
    return QString::fromLatin1(id);
}

quint32 DesktopSystem::randomSeed()
{
    return QRandomGenerator::system()->generate();
}

// Gives the keyboard's top edge in scene units, or 0 without a focused window or a visible
// keyboard. With a scene 800 high in a window 400 high, a keyboard that starts at 250 gives 500.
qreal DesktopSystem::keyboardY() const
{
    const QWindow* window = QGuiApplication::focusWindow();
    const QRectF keyboard = QGuiApplication::inputMethod()->keyboardRectangle();
    if (!window || keyboard.isEmpty())
        return 0;
    // The scene is scaled to the window.
    return keyboard.top() * m_facts.screen.height() / window->height();
}

void DesktopSystem::openExternally(const QString& address)
{
    // A desktop has nothing that opens a page of a phone's app store, and would only say so on the console.
    const QUrl page(address);
    if (page.scheme() == "https" || page.scheme() == "http")
        QDesktopServices::openUrl(page);
}

// Each hold has a connection with a unique name, so letting go of one leaves the others in force.
Pending DesktopSystem::keepAwake()
{
    // The screen saver lifts an inhibition when the connection that asked for it closes.
    const QString connection = QUuid::createUuid().toString();
    const QString saver = "org.freedesktop.ScreenSaver";
    auto inhibit = QDBusMessage::createMethodCall(saver, "/org/freedesktop/ScreenSaver", saver, "Inhibit");
    inhibit << m_facts.appId << "A video is playing";
    m_busCalls.start(
        [=] { QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection).send(inhibit); });
    // The cancel function uses this object's pool, so a hold must be let go while the object still
    // exists.
    return Pending(
        [this, connection] { m_busCalls.start([=] { QDBusConnection::disconnectFromBus(connection); }); });
}

void DesktopSystem::endApplication()
{
    QCoreApplication::exit();
}

} // namespace platform
