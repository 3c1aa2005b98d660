#pragma once

#include <QStringView>

namespace toolkit {

/// Whether a text holds hiragana or katakana. Kanji and hanzi share their code points, so only kana tell
/// Japanese from Chinese: a text of ideographs alone holds no kana.
bool holdsKana(QStringView text);
/// Whether a text holds CJK ideographs, which are kanji in Japanese and hanzi in Chinese.
bool holdsIdeographs(QStringView text);

} // namespace toolkit
