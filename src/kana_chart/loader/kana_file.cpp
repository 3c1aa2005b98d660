/*
 * Picks the typed records out of the mixed item lists of the slides.
 */
#include "kana_chart/loader/kana_file.h"

namespace kana_chart {

records::KanaList kanaOf(const QList<ItemList>& msArray)
{
    records::KanaList kana;
    for (const ItemList& slide : msArray)
        kana += itemsOf<records::KanaItem>(slide.mid(0, 1));
    return kana;
}

records::BasicsSlides basicsOf(const QList<ItemList>& msArray)
{
    records::BasicsSlides slides;
    for (const ItemList& slide : msArray)
        slides.append(itemsOf<records::BasicsItem>(slide));
    return slides;
}

} // namespace kana_chart
