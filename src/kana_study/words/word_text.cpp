/*
 * Turns the "#" and "&" marks of a word into font tags or removes them, and puts phonetic text
 * between slashes.
 */
#include "kana_study/words/word_text.h"

namespace kana_study {

QString highlighted(const QString& eSub)
{
    QString text;
    for (const QChar letter : eSub) {
        if (letter == '#')
            text += "<font color='#0000ff' face='kan'>";
        else if (letter == '&')
            text += "</font>";
        else
            text += QString(letter).toHtmlEscaped();
    }
    return text;
}

QString unmarked(QString eSub)
{
    return eSub.remove('#').remove('&');
}

QString betweenSlashes(const QString& phonetic)
{
    return phonetic.isEmpty() || phonetic.contains('/') ? phonetic : '/' + phonetic + '/';
}

} // namespace kana_study
