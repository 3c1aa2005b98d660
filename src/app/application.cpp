/*
 * Puts the app together, starts it and takes its key presses. The constructor prepares the
 * navigator and the QML engine first and creates the window last, because the window's QML needs
 * the import path and may ask for the image providers. launch() then shows the window, starts the
 * root panel after a frame has been drawn, and has the looks compiled meanwhile. From then on,
 * keys reach the root through an event filter on the window.
 */
#include "app/application.h"

#include "app/look_compiler.h"
#include "app/wiring.h"
#include "kana_chart/screen/kana_view.h"
#include "platform/setup_error.h"
#include "shell/home/sorvane_janpanese_view.h"
#include "shell/startup/splash_screen_image_source_png.h"
#include "shell/view_names.h"
#include "toolkit/display/icon_provider.h"
#include "toolkit/panels/navigator.h"
#include "toolkit/panels/panel_view.h"

#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QTimer>

// A statically linked QML plugin has to be named like this, or the linker may drop it and its
// module cannot be imported.
Q_IMPORT_QML_PLUGIN(Sorvane_AppPlugin)
Q_IMPORT_QML_PLUGIN(Sorvane_ExercisesPlugin)
Q_IMPORT_QML_PLUGIN(Sorvane_KanaStudyPlugin)
Q_IMPORT_QML_PLUGIN(Sorvane_LessonsPlugin)
Q_IMPORT_QML_PLUGIN(Sorvane_ExamsPlugin)
Q_IMPORT_QML_PLUGIN(Sorvane_KanaChartPlugin)
Q_IMPORT_QML_PLUGIN(Sorvane_MediaPlugin)
Q_IMPORT_QML_PLUGIN(Sorvane_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Sorvane_ToolkitPlugin)

namespace app {
namespace {

// Every name but kanaChart yields the home view's look, so another possible first view needs its
// own case.
QString lookOfView(const QString& view)
{
    return toolkit::PanelView::lookPathOf(view == shell::views::kanaChart
                                              ? &kana_chart::KanaView::staticMetaObject
                                              : &shell::SorvaneJanpaneseView::staticMetaObject);
}
} // namespace

Application::Application(platform::Device device, platform::Settings settings)
    : m_runtime(device, std::move(settings))
    , m_earlyPictures(std::make_unique<toolkit::EarlyPictures>(
          QStringList{shell::SplashScreenImageSourcePNG::getImageClass()}))
{
    wire(*m_root.navigator());
    m_engine.addImportPath(":/qt/qml");
    m_engine.addImageProvider("icon", new toolkit::IconProvider);
    // The engine owns its image providers, hence the release; m_earlyPictures is null from here
    // on.
    m_engine.addImageProvider("early", m_earlyPictures.release());
    makeWindow();
}

Application::~Application() = default;

void Application::launch()
{
    // frameSwapped may come from the render thread and comes again with each frame, so the call is
    // queued to the root's thread and made once.
    connect(m_window.get(), &QQuickWindow::frameSwapped, &m_root, &shell::SorvaneJanpanese::start,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    m_window->show();
    // The loader thread compiles the first view's look, and the looks that it holds, while the start picture
    // is drawn and the application data is made. Otherwise the first view would wait for them.
    compileLookAhead(m_engine, lookOfView(m_root.likelyFirstView()));
    QTimer::singleShot(toolkit::Navigator::firstViewTime, &m_engine, [this] { compileLooksAhead(m_engine); });
}

void Application::makeWindow()
{
    QQmlComponent look(&m_engine, QUrl("qrc:/qt/qml/Sorvane/App/AppWindow.qml"));
    m_window.reset(qobject_cast<QQuickWindow*>(
        look.createWithInitialProperties({{"panel", QVariant::fromValue(&m_root)}})));
    // The window is null when the QML fails to load and also when its root item is no window.
    if (!m_window)
        throw platform::SetupError(look.errorString().simplified());
    m_window->installEventFilter(this);
}

bool Application::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;

    const auto* press = static_cast<QKeyEvent*>(event);
    const auto key = press->key() == Qt::Key_Escape ? Qt::Key_Back : static_cast<Qt::Key>(press->key());
    if (isForTextField(key))
        return false;
    // A held key acts once; its repeats are swallowed below like the first press.
    if (!press->isAutoRepeat())
        m_root.keyDown(key);
    event->accept();
    return true;
}

bool Application::isForTextField(Qt::Key key) const
{
    const QQuickItem* focused = m_window->activeFocusItem();
    // Back goes to the app even while a text field has the focus.
    return key != Qt::Key_Back && focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

} // namespace app
