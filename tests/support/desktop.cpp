/*
 * Starts a private Xvfb server, points DISPLAY at it, and drives the programs on it with xdotool.
 * Pictures come straight from the server's frame buffer file, which stays mapped into memory.
 * Input goes through short xdotool processes that inherit DISPLAY, so the constructor must have
 * set it before any of them runs.
 */
#include "support/desktop.h"

namespace support {
namespace {

constexpr int bytesPerPixel = 4;

} // namespace

Desktop::Desktop(QSize size)
    : m_displayBefore(qgetenv("DISPLAY"))
{
    const QString screen = QString("%1x%2x24").arg(size.width()).arg(size.height());
    m_server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-nocursor", "-screen", "0",
                            screen, "-fbdir", m_folder.path()});
    // With -displayfd 1 the server picks a free display and prints its number once it is ready, so
    // this output is both the start signal and the number: "7" becomes ":7" below.
    if (!m_server.waitForReadyRead())
        throw std::runtime_error("Xvfb did not start: " + m_server.readAllStandardError().toStdString());
    qputenv("DISPLAY", ':' + m_server.readAll().trimmed());

    // The file is a header and a colour table, and then the live pixels.
    const qint64 pixelBytes = qint64(bytesPerPixel) * size.width() * size.height();
    m_frameBuffer.setFileName(m_folder.filePath("Xvfb_screen0"));
    m_frameBuffer.open(QIODevice::ReadOnly);
    // Counting back from the end of the file avoids working out the header's length; for 1024 by
    // 1200 the pixels are the last 4,915,200 bytes.
    const uchar* pixels = m_frameBuffer.map(m_frameBuffer.size() - pixelBytes, pixelBytes);
    m_screen = QImage(pixels, size.width(), size.height(), QImage::Format_RGB32);
}

Desktop::~Desktop()
{
    if (m_displayBefore.isEmpty())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", m_displayBefore);
    m_server.terminate();
    m_server.waitForFinished();
}

QImage Desktop::picture(const QRect& area) const
{
    // m_screen only wraps the mapped memory, which changes as programs draw; the copy keeps this
    // moment.
    return m_screen.copy(area);
}

void Desktop::click(QPoint point)
{
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

void Desktop::press(QPoint point)
{
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "mousedown", "1"});
}

void Desktop::moveTo(QPoint point)
{
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
}

void Desktop::release()
{
    xdotool({"mouseup", "1"});
}

void Desktop::pressKey(const QString& name)
{
    xdotool({"key", name});
}

void Desktop::type(const QString& text)
{
    // The "--" ends the options, so a text that begins with a dash is typed and not parsed.
    xdotool({"type", "--", text});
}

std::optional<Desktop::Window> Desktop::windowOf(qint64 processId)
{
    const auto ask = [](const QStringList& arguments) {
        QProcess xdotool;
        xdotool.start("xdotool", arguments);
        xdotool.waitForFinished();
        return QString(xdotool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    };
    const QStringList windows = ask({"search", "--onlyvisible", "--pid", QString::number(processId)});
    if (windows.isEmpty())
        return std::nullopt;
    QHash<QString, int> geometry;
    for (const QString& line : ask({"getwindowgeometry", "--shell", windows.first()})) {
        if (const qsizetype equals = line.indexOf('='); equals > 0)
            geometry[line.left(equals)] = line.mid(equals + 1).toInt();
    }
    // A window that closed between the two calls leaves no geometry, and the missing values count
    // as 0.
    if (geometry.value("WIDTH") <= 0 || geometry.value("HEIGHT") <= 0)
        return std::nullopt;
    return Window{windows.first().toUInt(),
                  QRect(geometry["X"], geometry["Y"], geometry["WIDTH"], geometry["HEIGHT"])};
}

void Desktop::xdotool(const QStringList& arguments)
{
    if (QProcess::execute("xdotool", arguments) != 0)
        throw std::runtime_error("xdotool failed");
}

} // namespace support
