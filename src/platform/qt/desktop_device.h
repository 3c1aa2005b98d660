#pragma once

#include "platform/device.h"
#include "platform/qt/desktop_system.h"
#include "platform/qt/disk_files.h"
#include "platform/qt/multimedia_module.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_http.h"
#include "platform/qt/sqlite_store_file.h"

namespace platform {

struct DesktopOptions {
    QSize screen;
    /// Empty for the system's own.
    QString locale;
    QString packageFolder;
    QString dataFolder;
};

/// The real adapters, put together as the phone that a desktop simulates.
class DesktopDevice {
public:
    explicit DesktopDevice(const DesktopOptions& options)
        : m_storeFile(options.dataFolder + "/store.sqlite")
        , m_files(m_clock, options.packageFolder, options.dataFolder + "/storage")
        , m_system(options.screen, options.locale, options.dataFolder)
    {
    }

    Device device()
    {
        return {m_clock,
                m_storeFile,
                m_files,
                m_http,
                m_system,
                m_multimedia.speaker(),
                m_multimedia.microphone(),
                m_multimedia.video()};
    }
    /// Loads the speaker, the microphone and the video beside the app, rather than at their first use.
    void loadMultimediaAside() { m_multimedia.loadAside(); }

private:
    QtClock m_clock;
    SqliteStoreFile m_storeFile;
    DiskFiles m_files;
    QtHttp m_http;
    DesktopSystem m_system;
    MultimediaModule m_multimedia{m_clock, m_http};
};

} // namespace platform
