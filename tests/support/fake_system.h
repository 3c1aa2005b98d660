/*
 * Answers questions about the device from public fields and notes requests in others. A test sets
 * the former and reads the latter. A toast is both listed and sent out as a signal.
 */
#pragma once

#include "platform/system.h"

namespace support {

namespace screens {
inline constexpr QSize tallPhone(414, 896);
inline constexpr QSize phone(414, 736);
inline constexpr QSize smallPhone(320, 480);
inline constexpr QSize tablet(768, 1024);
} // namespace screens

/// A Chinese Android phone that notes what it is asked to do.
class FakeSystem : public platform::System {
public:
    // Hands out a reference, so a change to about shows through facts already held.
    const platform::DeviceFacts& facts() const override { return about; }
    QString deviceId() override { return "device-7"; }
    quint32 randomSeed() override { return seed; }
    qreal keyboardY() const override { return keyboardEdge; }

    void showToast(const QString& text) override
    {
        toasts.append(text);
        emit toastToDraw(text);
    }
    void openExternally(const QString& address) override { opened.append(address); }
    platform::Pending keepAwake() override
    {
        ++awakeHolds;
        // Counts holds rather than setting a flag: with two taken and one let go, awakeHolds is
        // still 1.
        return platform::Pending([this] { --awakeHolds; });
    }
    void endApplication() override { hasEnded = true; }

    platform::DeviceFacts about{"Android", screens::tallPhone,   "zh-CN",  {},
                                "1.0.0",   "com.tovexa.sorvane", "sorvane"};
    // The same seed on every run, so random choices drawn from it repeat.
    quint32 seed = 1;
    qreal keyboardEdge = 0;

    QStringList toasts;
    QStringList opened;
    int awakeHolds = 0;
    bool hasEnded = false;
};

} // namespace support
