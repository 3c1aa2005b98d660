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
    // Whispered vowels and ん are in capitals. No letter spells a っ at the end of a word.
    QString heard = phonemes.join(QString()).toLower().replace("cl", "Q");
    heard.remove(QRegularExpression("Q(?![kstcpgzjdbfh])"));
    return levelled(heard) == levelled(course::plainLetters(soundsOfRareKana.value(romaji, romaji)));
}

} // namespace speech
