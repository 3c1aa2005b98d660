#pragma once

#include "platform/pending.h"

#include <QObject>
#include <QSize>
#include <QStringList>

namespace platform {

/// What the device says about itself and about the installed app.
struct DeviceFacts {
    QString systemName;
    QSize screen;
    /// The interface language: two letters, or "zh-CN" and "zh-TW" for Chinese.
    QString language;
    /// Language tags such as "vi-VN", the most preferred first.
    QStringList preferredLanguages;

    QString appVersion;
    QString appId;
    QString appFileName;
};

/// The operating system's small services.
class System : public QObject {
    Q_OBJECT
public:
    virtual const DeviceFacts& facts() const = 0;
    virtual QString deviceId() = 0;
    virtual quint32 randomSeed() = 0;
    /// The upper edge of the on-screen keyboard in screen pixels, 0 without one.
    virtual qreal keyboardY() const = 0;

    virtual void showToast(const QString& text) = 0;
    virtual void openExternally(const QString& address) = 0;
    /// The screen stays on for as long as the result is held.
    virtual Pending keepAwake() = 0;
    virtual void endApplication() = 0;

signals:
    /// A system without toasts of its own asks the window to draw one.
    void toastToDraw(const QString& text);
};

} // namespace platform
