#pragma once

#include "platform/system.h"

namespace shell {

/// The mother-language code for a learner who has not chosen one.
QString motherLanguageOf(const platform::DeviceFacts& device);

QString contentFolderOf(const QString& code);
/// Any mother language but Chinese.
bool isForeignLanguage(const QString& code);
/// A mother language that has no lessons.
bool isKanaOnlyLanguage(const QString& code);

} // namespace shell
