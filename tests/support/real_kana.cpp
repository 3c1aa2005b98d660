/*
 * Joins the rows of the chart in order and cuts the wanted stretch out of them.
 */
#include "support/real_kana.h"

#include "kana_chart/loader/content_kinds.h"
#include "support/kana_files.h"

namespace support {

records::KanaList realKana(qsizetype count, qsizetype skipped)
{
    records::KanaList kana;
    // A row's number follows the first character of its identifier.
    for (const QString& row : identifiersOf(kana_chart::ContentKind::KannaLearn))
        kana += kana_files::row(row.sliced(1).toInt());
    return kana.mid(skipped, count);
}

} // namespace support
