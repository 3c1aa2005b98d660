#pragma once

#include "platform/system.h"

#include <QDir>
#include <QLocale>
#include <QThreadPool>

namespace platform {

/// A desktop that stands in for a phone with the given screen and locale.
class DesktopSystem : public System {
public:
    DesktopSystem(QSize screen, const QString& localeCode, const QString& dataFolder);

    const DeviceFacts& facts() const override { return m_facts; }
    QString deviceId() override;
    quint32 randomSeed() override;
    qreal keyboardY() const override;

    void showToast(const QString& text) override { emit toastToDraw(text); }
    void openExternally(const QString& address) override;
    Pending keepAwake() override;
    void endApplication() override;

private:
    DeviceFacts m_facts;
    QDir m_dataFolder;
    /// Reaching the message bus can take several frames. One thread keeps the calls in order.
    QThreadPool m_busCalls;
};

} // namespace platform
