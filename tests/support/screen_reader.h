#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QRect>

namespace support {

/// Reads the real app's window from outside, through the accessibility interface, on a private message bus.
/// Programs started after it find that bus by themselves.
class ScreenReader : public QDBusVirtualObject {
public:
    struct Control {
        QString name;
        QRect place;
    };

    ScreenReader();
    ~ScreenReader() override;

    /// What is showing, from the bottommost to the topmost.
    QList<Control> controls();
    /// Waits until something whose name matches `pattern` shows and stands still; gives the topmost. Throws
    /// in vain.
    Control waitFor(const QString& pattern);
    bool reads(const QString& pattern) { return find(pattern).has_value(); }

private:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

    std::optional<Control> find(const QString& pattern);
    void collect(const QString& path, QList<Control>& controls);
    QVariant ask(const QString& path, const QString& interface, const QString& method,
                 const QVariantList& arguments = {});

    QProcess m_daemon;
    QString m_address;
    std::optional<QDBusConnection> m_bus;
    /// The app's name on the bus.
    QString m_app;
};

} // namespace support
