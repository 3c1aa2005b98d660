#include "pronunciation.h"

#include "sources/utterance.h"

#include <QRegularExpression>

namespace speech {
namespace {

/// Spellings that stand for one sound, applied in this order to both sides. "Q" is the pause of a small っ.
const QList<std::pair<QRegularExpression, QString>> sameSounds{
    {QRegularExpression("m(?=[bmp])"), "n"},
    {QRegularExpression("([^aiueonQ])(?=\\1)|t(?=ch)"), "Q"},
    {QRegularExpression("(?<=o)u"), "o"},
    {QRegularExpression("(?<=e)i"), "e"},
};

/// The chart spells these kana apart from the ones that they sound like.
const QMap<QString, QString> soundsOfRareKana{{"di", "ji"}, {"du", "zu"}, {"wo", "o"}};

/// Whispered vowels and ん come in capitals. Romaji spells neither a drawn-out ん nor a っ that ends a word.
QString lettersOf(const QStringList& phonemes)
{
    static const QRegularExpression unspelt("(?<=N)N|cl(?![kstcpgzjdbfh])");
    return phonemes.join(QString()).remove(unspelt).toLower().replace("cl", "Q");
}

QString levelled(QString letters)
{
    for (const auto& [spelling, sound] : sameSounds) {
        while (letters.contains(spelling))
            letters.replace(spelling, sound);
    }
    return letters;
}

} // namespace

bool soundsLike(const QStringList& phonemes, const QString& romaji)
{
    return levelled(lettersOf(phonemes)) ==
           levelled(course::plainLetters(soundsOfRareKana.value(romaji, romaji)));
}

} // namespace speech
