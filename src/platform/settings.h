#pragma once

#include <QString>

namespace platform {

/// The addresses of the outside services; settings.conf explains each.
struct Settings {
    QString contentServer;
    QString videoServer;
    QString probeAddress;
    QString kanaMediaServer;
    QString kanaMediaFolder;
    QString formService;
    QString feedbackForm;
    QString formCredential;
    QString updatePage;
    QString storePage;

    /// The built-in defaults, overridden by `file` if one is named. Throws SetupError.
    static Settings load(const QString& file = {});
};

} // namespace platform
