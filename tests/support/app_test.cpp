/*
 * Runs the whole app inside a test, on the fake device and with a real window sized from the
 * configured screen. start() is launch() followed by settling, and startIn() first stores what a
 * learner's earlier choices would have left. showAlone() pushes a hidden view that owns the panel,
 * then lays the panel over the whole screen through a PanelView.
 */
#include "support/app_test.h"

#include "toolkit/panels/panel_view.h"

#include <QTest>

namespace support {
namespace {

/// A view that holds one panel and passes the back key on to it.
class BareView : public toolkit::View {
public:
    BareView(toolkit::Navigator* navigator, toolkit::Panel* panel)
        : View(navigator)
        , m_panel(panel)
    {
        panel->setParent(this);
        setVisible(false);
    }

    void androidBack() override
    {
        // A deleted panel leaves m_panel null, and the cast then gives null as it does for a panel
        // that takes no back key; both ignore the key.
        if (auto* taker = dynamic_cast<toolkit::IAndroidBack*>(m_panel.data()))
            taker->androidBack();
    }

private:
    QPointer<toolkit::Panel> m_panel;
};

} // namespace

void AppTest::launch()
{
    // Assigning to m_application would build the new application before destroying the old one,
    // and the two would share one device and store for a while.
    end();
    device.system.hasEnded = false;
    m_application = std::make_unique<app::Application>(device, settings);

    QQuickWindow& window = m_application->window();
    window.resize(qRound(displayFit * shell::Config::screenWidth()),
                  qRound(displayFit * shell::Config::screenHeight()));
    learner.lookAt(window);
    window.show();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    m_application->root().start();
}

void AppTest::start()
{
    launch();
    learner.settle();
}

void AppTest::startIn(const QString& motherLanguage)
{
    end();
    keep("localLangue", motherLanguage);
    keep("hasSure", true);
    keep("hasSetLanguage", true);
    start();
}

QQuickItem& AppTest::screen()
{
    const QList<QQuickItem*> shown = window().contentItem()->childItems();
    const auto found =
        std::ranges::find_if(shown, [](QQuickItem* item) { return qobject_cast<toolkit::PanelView*>(item); });
    if (found == shown.end())
        throw std::runtime_error("the window shows no screen");
    return **found;
}

void AppTest::showAlone(toolkit::Panel* panel)
{
    navigator().setFactory("bare",
                           [panel](toolkit::Navigator* navigator) { return new BareView(navigator, panel); });
    navigator().pushView("bare");
    learner.settle();

    auto* place = new toolkit::PanelView(&screen());
    QQmlEngine::setContextForObject(place, qmlContext(&window()));
    place->setSize(screen().size());
    place->setPanel(panel);
    learner.wait(0ms);
}

} // namespace support
