#pragma once

#include "app/application.h"
#include "shell/config.h"
#include "support/fake_device.h"
#include "support/learner.h"
#include "support/printers.h"

namespace support {

/// A test on the fake device, with a runtime but without the app around it.
class RuntimeTest : public testing::Test {
protected:
    FakeDevice device;
    toolkit::Runtime runtime{device, platform::Settings::load()};
};

/// A test of the whole app on the fake device.
class AppTest : public testing::Test {
protected:
    /// Starts the app, ending the run before it, and waits for the first view.
    void start();
    /// Starts it as start() does, up to the first view's making, and waits for nothing that follows.
    void launch();
    void restart() { start(); }
    /// Starts it for a learner who has chosen `motherLanguage` and accepted the agreement.
    void startIn(const QString& motherLanguage);
    void end() { m_application.reset(); }

    /// Puts a value into the store file, for the next start to find.
    template <class T>
    void keep(const QString& key, const T& value)
    {
        const QByteArray bytes = toolkit::Encoder::encode(value).bytes;
        if (device.realStoreFile)
            ASSERT_TRUE(device.realStoreFile->write({{key, bytes}}));
        else
            device.storeFile.entries.insert(key, bytes);
    }
    /// What the store file holds, whatever is in memory.
    template <class T>
    std::optional<T> saved(const QString& key)
    {
        return toolkit::Store(device.store()).read<T>(key);
    }

    shell::SorvaneJanpanese& root() { return m_application->root(); }
    toolkit::Navigator& navigator() { return *root().navigator(); }
    QQuickWindow& window() { return m_application->window(); }
    /// The device's screen, which the window shows, scaled down where the display is too small for it.
    QQuickItem& screen();
    /// The active view, which must be a `T`.
    template <class T>
    T& view()
    {
        return dynamic_cast<T&>(*navigator().activeView());
    }
    /// Makes a panel from the arguments that follow its host, and shows it alone, on the whole screen.
    template <class T, class... Arguments>
    T& show(Arguments&&... arguments)
    {
        auto* panel = new T(nullptr, std::forward<Arguments>(arguments)...);
        showAlone(panel);
        return *panel;
    }

    FakeDevice device;
    /// The share of the device's screen that the display leaves the window; below 1, the scene is scaled
    /// down.
    qreal displayFit = 1;
    platform::Settings settings = platform::Settings::load();
    Learner learner{device.clock};

private:
    void showAlone(toolkit::Panel* panel);

    std::unique_ptr<app::Application> m_application;
};

} // namespace support
