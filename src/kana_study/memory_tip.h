#pragma once

#include "records/kana_records.h"
#include "shell/config.h"

namespace kana_study {

/// What helps to remember a kana: a picture for speakers of English, a text for the others, or nothing.
struct MemoryTip {
    QString text;
    QString picture;
};

inline MemoryTip memoryTipOf(const records::KanaItem& kana)
{
    return shell::Config::localLanguage == "en" ? MemoryTip{{}, kana.lSub} : MemoryTip{kana.lSub, {}};
}

} // namespace kana_study
