#pragma once

#include "sources/field.h"
#include "sources/language.h"

#include <QMap>

namespace course {

/// One text in several languages, by language code.
using Translations = QMap<QString, QString>;

/// Reads the keys named after the languages, and refuses any besides those and `otherKeys`.
/// Traditional Chinese is derived from the simplified unless it is given.
Translations readTranslations(const Field& field, const QList<Language>& languages,
                              const QStringList& otherKeys = {});

/// Converts to the characters and words of Taiwan, except for the Japanese that stands in 「」.
QString traditionalChinese(const QString& simplified);

} // namespace course
