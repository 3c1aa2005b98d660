/*
 * Puts together what is needed to speak a text, and turns romaji into letters fit for file names.
 */
#include "sources/utterance.h"

#include <QRegularExpression>

namespace course {

Utterance readUtterance(const Field& field, const QString& folder, const QString& name, const QString& text,
                        const Voice& voice)
{
    const QString spoken = field.has("say") ? field["say"].text() : text;
    return {folder, name, spoken, field["romaji"].text(), voice, field.place()};
}

QString plainLetters(const QString& romaji)
{
    static const QRegularExpression vowelWithMacron("([aiueo])\u0304");
    static const QRegularExpression notALetter("[^a-z]");

    // Splits ō into o and U+0304, which the next line makes "oo" before it drops all that is not a
    // letter.
    QString letters = romaji.toLower().normalized(QString::NormalizationForm_D);
    return letters.replace(vowelWithMacron, R"(\1\1)").remove(notALetter);
}

} // namespace course
