#pragma once

#include "shell/startup/sorvane_janpanese.h"
#include "toolkit/display/early_pictures.h"
#include "toolkit/runtime.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace app {

/// One run of the whole app on a device, in a window that is not yet shown.
class Application : public QObject {
public:
    /// Throws platform::SetupError when the window cannot be made.
    Application(platform::Device device, platform::Settings settings);
    ~Application() override;

    /// Shows the window with the start picture, and then starts the app behind it.
    void launch();

    QQuickWindow& window() { return *m_window; }
    shell::SorvaneJanpanese& root() { return m_root; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeWindow();
    bool isForTextField(Qt::Key key) const;

    // In this order, looks end before their panels, and panels before the singletons that they use.
    toolkit::Runtime m_runtime;
    /// Decodes the start picture while the rest is made, until the engine takes it over.
    std::unique_ptr<toolkit::EarlyPictures> m_earlyPictures;
    shell::SorvaneJanpanese m_root;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace app
