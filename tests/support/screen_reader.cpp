/*
 * Starts a private message bus, answers on it in the place of the desktop's accessibility
 * services, and learns the app's bus name when the app embeds itself. From then on it walks the
 * app's tree of accessible objects by blocking calls and lists what is showing. The constructor
 * has to run before the app starts, because the app inherits the bus address from this process's
 * environment. Until the app has announced itself, every question comes back empty.
 */
#include "support/screen_reader.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>

namespace support {
namespace {

using namespace std::chrono_literals;

const QString accessible = "org.a11y.atspi.Accessible";
const QString rootPath = "/org/a11y/atspi/accessible/root";
// The states come as a list of 32-bit words, and this bit lies in the first of them.
constexpr uint showingBit = 1U << 25;
constexpr uint screenCoordinates = 0;
constexpr auto patience = 60s;
/// The app may at that moment be waiting for an answer of ours.
constexpr int answerMilliseconds = 2000;
constexpr int glanceMilliseconds = 100;

QStringList pathsIn(const QVariant& references)
{
    QStringList paths;
    // Each reference pairs a bus name with an object path. The name is dropped, because all
    // questions go to the one app.
    for (const auto& [app, path] : qdbus_cast<QList<std::pair<QString, QDBusObjectPath>>>(references))
        paths.append(path.path());
    return paths;
}

} // namespace

ScreenReader::ScreenReader()
{
    m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    // The first output is the address, so its arrival also tells that the bus is up.
    if (!m_daemon.waitForReadyRead())
        throw std::runtime_error("The message bus did not start");
    m_address = m_daemon.readAll().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    // Makes Qt offer its accessibility tree without a desktop that asks for it.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

    m_bus = QDBusConnection::connectToBus(m_address, m_address);
    // With SubPath, messages to any path below this one reach handleMessage() as well.
    m_bus->registerVirtualObject("/org/a11y", this, QDBusConnection::SubPath);
    m_bus->registerService("org.a11y.Bus");
    m_bus->registerService("org.a11y.atspi.Registry");
}

ScreenReader::~ScreenReader()
{
    QDBusConnection::disconnectFromBus(m_address);
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

/// Plays the desktop's part: says where the bus is, and notes the app that announces itself.
bool ScreenReader::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.member() == "GetAddress")
        return connection.send(message.createReply(m_address));
    // The sender's unique name is the one to which ask() addresses its calls.
    if (message.member() == "Embed")
        m_app = message.service();
    return false;
}

QList<ScreenReader::Control> ScreenReader::controls()
{
    QList<Control> controls;
    for (const QString& window : pathsIn(ask(rootPath, accessible, "GetChildren")))
        collect(window, controls);
    return controls;
}

ScreenReader::Control ScreenReader::waitFor(const QString& pattern)
{
    std::optional<Control> before;
    // The pause runs the event loop, in which the app's own calls to this bus are answered, so a
    // plain sleep would not do.
    for (const QDeadlineTimer limit(patience); !limit.hasExpired(); QTest::qWait(glanceMilliseconds)) {
        const std::optional<Control> now = find(pattern);
        // Standing still means the same rectangle in two glances in a row. A control that vanishes
        // in between starts afresh.
        if (now && before && now->place == before->place)
            return *now;
        before = now;
    }
    throw std::runtime_error("The screen never showed " + pattern.toStdString());
}

std::optional<ScreenReader::Control> ScreenReader::find(const QString& pattern)
{
    const QList<Control> all = controls();
    // collect() lists a parent before its children and earlier siblings before later ones, so the
    // last match is the topmost.
    const auto topmost = std::find_if(all.rbegin(), all.rend(), [&](const Control& one) {
        return one.name.contains(QRegularExpression(pattern));
    });
    return topmost == all.rend() ? std::nullopt : std::optional(*topmost);
}

void ScreenReader::collect(const QString& path, QList<Control>& controls)
{
    // A hidden object is skipped with all that is in it. So is one that gives no answer: its empty
    // list yields 0.
    if (!(qdbus_cast<QList<uint>>(ask(path, accessible, "GetState")).value(0) & showingBit))
        return;
    const QVariant name = ask(path, "org.freedesktop.DBus.Properties", "Get", {accessible, "Name"});
    const QVariant place = ask(path, "org.a11y.atspi.Component", "GetExtents", {screenCoordinates});
    // Properties.Get wraps its value in a variant, which has to be opened first; GetExtents gives
    // the rectangle directly.
    controls.append({name.value<QDBusVariant>().variant().toString(), qdbus_cast<QRect>(place)});
    for (const QString& child : pathsIn(ask(path, accessible, "GetChildren")))
        collect(child, controls);
}

QVariant ScreenReader::ask(const QString& path, const QString& interface, const QString& method,
                           const QVariantList& arguments)
{
    if (m_app.isEmpty())
        return {};
    QDBusMessage question = QDBusMessage::createMethodCall(m_app, path, interface, method);
    question.setArguments(arguments);
    // A timeout or an error becomes an invalid value, which callers read as nothing there. An
    // object may well vanish between being listed and being asked.
    const QDBusMessage answer = m_bus->call(question, QDBus::Block, answerMilliseconds);
    return answer.type() == QDBusMessage::ReplyMessage ? answer.arguments().value(0) : QVariant();
}

} // namespace support
