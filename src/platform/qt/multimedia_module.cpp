/*
 * Loads the multimedia library and has it make the adapters, once for each MultimediaModule.
 * loadAside does the slow loading on a thread and queues a call to loaded(), which makes the
 * adapters on the thread of m_reports. If a first use comes sooner, loaded() waits for that
 * thread, or loads the library itself when none was started.
 */
#include "platform/qt/multimedia_module.h"

#include "platform/setup_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

namespace platform {
namespace {

MakeMultimedia load()
{
    // The library stays loaded for the whole run.
    QLibrary library(MultimediaModule::path());
    const auto make = reinterpret_cast<MakeMultimedia>(library.resolve("makeMultimedia"));
    if (!make)
        qFatal("cannot load the multimedia module: %s", qPrintable(library.errorString()));
    return make;
}

} // namespace

MultimediaModule::MultimediaModule(Clock& clock, Http& http)
    : m_clock(clock)
    , m_http(http)
{
    // Found here, a missing file is an exception the caller can handle; in load() a failure ends
    // the program.
    if (!QFile::exists(path()))
        throw SetupError(QString("the multimedia module is missing from %1").arg(path()));
}

MultimediaModule::~MultimediaModule() = default;

QString MultimediaModule::path()
{
    return QCoreApplication::applicationDirPath() + "/libsorvane_multimedia.so";
}

void MultimediaModule::loadAside()
{
    // Taking the result leaves m_loading invalid, so m_multimedia has to be checked as well.
    if (m_loading.valid() || m_multimedia)
        return;
    m_loading = std::async(std::launch::async, [this] {
        const MakeMultimedia make = load();
        QMetaObject::invokeMethod(
            &m_reports, [this] { loaded(); }, Qt::QueuedConnection);
        return make;
    });
}

Multimedia& MultimediaModule::loaded()
{
    if (!m_multimedia) {
        // get() blocks until the thread is done and can be called only once. The queued call that
        // comes after an early first use finds m_multimedia set and changes nothing.
        const MakeMultimedia make = m_loading.valid() ? m_loading.get() : load();
        m_multimedia.reset(make(m_clock, m_http));
    }
    return *m_multimedia;
}

} // namespace platform
