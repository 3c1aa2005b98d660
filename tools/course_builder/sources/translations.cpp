/*
 * Reads a text in the languages asked for and fills in traditional Chinese with OpenCC where it is
 * not given.
 */
#include "sources/translations.h"

#include <QRegularExpression>

#include <opencc.h>

namespace course {

Translations readTranslations(const Field& field, const QList<Language>& languages,
                              const QStringList& otherKeys)
{
    Translations texts;
    for (const Language& language : languages) {
        const bool isDerived = language.code == "trcn" && !field.has(language.code);
        texts[language.code] =
            isDerived ? traditionalChinese(field["cn"].text()) : field[language.code].text();
    }
    // A known language that was not asked for is refused too.
    field.allowOnly(texts.keys() + otherKeys);
    return texts;
}

QString traditionalChinese(const QString& simplified)
{
    static const opencc::SimpleConverter converter("s2twp.json");
    // Each match is a stretch to convert and then a quote to keep. If 」 is missing, the rest of
    // the text counts as quote.
    static const QRegularExpression chineseThenJapanese("([^「]*)(「[^」]*」?)?");

    QString traditional;
    for (const auto& match : chineseThenJapanese.globalMatch(simplified))
        traditional += converter.Convert(match.captured(1).toStdString()).c_str() + match.captured(2);
    return traditional;
}

} // namespace course
