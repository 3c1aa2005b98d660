#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace support {

/// A private X display, on which real programs are looked at and clicked from outside. Child processes find
/// it by themselves, until it ends and they find the display before it again. Throws if it cannot start.
class Desktop {
public:
    /// A showing window of a program.
    struct Window {
        quint32 id;
        QRect place;
    };

    static constexpr QSize tallEnoughForEveryScreen{1024, 1200};

    explicit Desktop(QSize size = tallEnoughForEveryScreen);
    ~Desktop();

    QSize size() const { return m_screen.size(); }

    /// What is on the display at this moment.
    QImage picture(const QRect& area) const;

    void click(QPoint point);
    /// The first button goes down at `point`, the pointer moves with it held, and the button comes up.
    void press(QPoint point);
    void moveTo(QPoint point);
    void release();
    /// A key by its X name, such as "Escape".
    void pressKey(const QString& name);
    void type(const QString& text);

    /// The showing window of a program, if it has one.
    std::optional<Window> windowOf(qint64 processId);

private:
    void xdotool(const QStringList& arguments);

    QByteArray m_displayBefore;
    QTemporaryDir m_folder;
    QProcess m_server;
    QFile m_frameBuffer;
    QImage m_screen;
};

} // namespace support
