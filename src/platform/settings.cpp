/*
 * Builds the settings from lines of the form key=value: first the built-in resource, then the
 * named file, whose lines overwrite the same object. An unreadable file or an unknown key ends the
 * loading with a SetupError. What is derived from other values is filled in only after both files
 * are read.
 */
#include "platform/settings.h"

#include "platform/setup_error.h"

#include <QFile>
#include <QHash>

namespace platform {
namespace {

const QHash<QString, QString Settings::*> members{
    {"content_server", &Settings::contentServer},
    {"video_server", &Settings::videoServer},
    {"probe_address", &Settings::probeAddress},
    {"kana_media_server", &Settings::kanaMediaServer},
    {"kana_media_folder", &Settings::kanaMediaFolder},
    {"form_service", &Settings::formService},
    {"feedback_form", &Settings::feedbackForm},
    {"form_credential", &Settings::formCredential},
    {"update_page", &Settings::updatePage},
    {"store_page", &Settings::storePage},
};

void readInto(Settings& settings, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SetupError(QString("cannot read the settings file %1: %2").arg(path, file.errorString()));

    int number = 0;
    for (const QString& rawLine : QString::fromUtf8(file.readAll()).split('\n')) {
        // Blank lines and comments count too, so that the number in the error matches the file.
        ++number;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // An unknown key yields a null member pointer, which is tested below.
        const auto member = members.value(line.section('=', 0, 0).trimmed());
        // The line itself is not quoted: it may hold the credential.
        if (!member || !line.contains('='))
            throw SetupError(QString("%1, line %2: not a known setting").arg(path).arg(number));
        // Only the first "=" separates: "update_page = x?a=b" gives "x?a=b". An empty value is
        // stored as well, and so clears a default.
        settings.*member = line.section('=', 1).trimmed();
    }
}

void endWithSlash(QString& address)
{
    // An empty address stays empty, so that it still reads as unset.
    if (!address.isEmpty() && !address.endsWith('/'))
        address += '/';
}

} // namespace

Settings Settings::load(const QString& file)
{
    Settings settings;
    readInto(settings, ":/settings.conf");
    if (!file.isEmpty())
        readInto(settings, file);

    endWithSlash(settings.contentServer);
    endWithSlash(settings.videoServer);
    endWithSlash(settings.formService);
    // This comes after the slashes, so the borrowed address already ends with one.
    if (settings.probeAddress.isEmpty())
        settings.probeAddress = settings.contentServer;
    if (settings.formCredential.isEmpty())
        settings.formCredential = qEnvironmentVariable("SORVANE_FORM_CREDENTIAL");
    return settings;
}

} // namespace platform
