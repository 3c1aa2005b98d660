/*
 * Prepares an installation's store and starts the whole app on it within the current process.
 * enrol() writes the settings and the chart that a later start reads. Phone then builds the
 * device, the application and the learner, launches, and returns once the home list's tile1 has
 * been found.
 */
#include "benchmarks/phone.h"

#include "support/chart_progress.h"
#include "toolkit/data/store.h"

#include <QTest>

namespace bench {
namespace {

// A null pointer keeps the desktop's own part. The result still refers to parts of the desktop
// device, so Phone declares m_desktop before m_application.
platform::Device replacing(platform::Device own, Replacements replacements)
{
    platform::Clock& clock = replacements.clock ? *replacements.clock : own.clock;
    platform::Speaker& speaker = replacements.speaker ? *replacements.speaker : own.speaker;
    return {clock, own.storeFile, own.files, own.http, own.system, speaker, own.microphone, own.video};
}

} // namespace

platform::DesktopOptions optionsFor(const Installation& installation, QSize screen)
{
    return {screen, "zh_CN", support::packageFolder(), installation.dataFolder};
}

void enrol(const support::RealApp& app, unsigned nextStep)
{
    platform::SqliteStoreFile file(app.storePath());
    toolkit::Store store(file);
    store.set("hasSure", true);
    store.set("localLangue", "cn");
    store.set("cnkanaAc", support::chartAt("XML/", nextStep));
    store.save();
}

Phone::Phone(const Installation& installation, support::Pace& pace, Replacements replacements, QSize screen)
    : m_desktop(optionsFor(installation, screen))
    , m_application(replacing(m_desktop.device(), replacements),
                    platform::Settings::load(installation.settingsFile))
    , m_learner(pace)
{
    m_application.launch();
    window().requestActivate();
    // Turns the event loop until the navigator has a view, and gives up after QTest's default
    // time.
    if (!QTest::qWaitFor([this] { return m_application.root().navigator()->activeView(); }))
        throw std::runtime_error("The app did not start");
    m_learner.lookAt(window());
    m_learner.waitFor("tile1");
    // As the program does once it has drawn its first view.
    m_desktop.loadMultimediaAside();
    m_learner.screenshot();
}

} // namespace bench
