#pragma once

#include "sources/kana_row.h"

/// Where the pictures of a basic kana lie in the package.
namespace course {

inline QString strokePicturePath(const KanaRow& row, qsizetype index)
{
    return "Asset/jpWrite/" + row.strokeName(index) + ".jpg";
}

inline QString tipPicturePath(const Kana& kana)
{
    return "Asset/enJp/" + kana.romaji() + ".jpg";
}

} // namespace course
