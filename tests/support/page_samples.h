#pragma once

#include "records/kana_records.h"
#include "records/page_element.h"

/// Small contents for the blocks of a basics page that the shipped pages do not use.
namespace support::page_samples {

inline QString soundOf(const QString& romaji)
{
    return "Asset/kana/sound/" + romaji + ".mp3";
}

/// A line that sounds like the kana `romaji`, or a silent one.
inline toolkit::Ref<records::BasicsItem> line(const QString& eSub, const QString& cSub = {},
                                              const QString& romaji = {})
{
    records::BasicsItem item;
    item.eSub = eSub;
    item.cSub = cSub;
    item.isLoad = !romaji.isEmpty();
    item.mp3 = item.isLoad ? soundOf(romaji) : QString();
    return toolkit::makeRef(item);
}

/// A title that spans two rows and one that spans one.
inline records::TableContent table()
{
    return {{{"2", "Row"}, {"1", "a"}, {"1", "i"}}, {{"2", "Plain"}, {"", "Voiced"}}};
}

inline records::BasicsSlides tableSlides()
{
    return {{line("あ", "a", "a"), line("い", "i", "i")},
            {line("か", "ka", "ka"), line("き")},
            {line("が", "ga", "ga"), line("", "gi")}};
}

/// A verb and its six forms, of which the last is silent.
inline records::BasicsList verbSlide()
{
    records::BasicsList slide{line("aimer", "to like,\n to love", "e")};
    slide[0]->phonetic = "[eme]";
    for (const char* form : {"aime", "aimes", "aime", "aimons", "aimez"})
        slide.append(line(form, {}, "me"));
    return slide << line("aiment");
}

} // namespace support::page_samples
