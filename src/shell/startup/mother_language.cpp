/*
 * Derives a mother-language code from the device, and from a code its content folder and kind. The
 * device's language decides first, then its first preferred language, then English.
 */
#include "shell/startup/mother_language.h"

#include <QHash>

namespace shell {

QString motherLanguageOf(const platform::DeviceFacts& device)
{
    static const QHash<QString, QString> byLanguage{
        {"zh-tw", "trcn"}, {"zh-cn", "cn"}, {"ja", "jp"}, {"ko", "ko"}, {"en", "en"}, {"ru", "ru"},
        {"es", "es"},      {"fr", "fr"},    {"de", "de"}, {"it", "it"}, {"pt", "pt"},
    };
    static const QHash<QString, QString> byPreference{
        {"th", "th"}, {"th-th", "th"}, {"vi", "vi"},    {"vi-vn", "vi"},
        {"hi", "hi"}, {"hi-in", "hi"}, {"hi-hi", "hi"}, {"zh-hk", "trcn"},
    };
    // An empty list gives an empty string, which is in no table, and so "en".
    const QString preferred = byPreference.value(device.preferredLanguages.value(0).toLower(), "en");
    return byLanguage.value(device.language.toLower(), preferred);
}

QString contentFolderOf(const QString& code)
{
    static const QHash<QString, QString> folders{
        {"trcn", "TrXML/"}, {"fr", "FrXML/"}, {"vi", "ViXML/"}, {"idn", "IdnXML/"}, {"ko", "KoXML/"},
    };
    // For example, "de" falls to "EnXML/" and "cn" to "XML/".
    return folders.value(code, isForeignLanguage(code) ? "EnXML/" : "XML/");
}

bool isForeignLanguage(const QString& code)
{
    // A substring test, so that "trcn" counts as Chinese too.
    return !code.contains("cn");
}

bool isKanaOnlyLanguage(const QString& code)
{
    return isForeignLanguage(code) && !QStringList{"en", "fr", "ko", "idn"}.contains(code);
}

} // namespace shell
