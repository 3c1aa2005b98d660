/*
 * Reads one row of the chart from its YAML file, with the tips, example words and utterances of
 * its kana. readKanaRow goes through the list, readKana reads one entry and readWord each word
 * below it. The row's number decides which languages its tips need, so it is set before the first
 * kana is read.
 */
#include "sources/kana_row.h"

#include <QRegularExpression>

namespace course {
namespace {

constexpr int firstBasicRow = 225;
constexpr int lastBasicRow = 235;
constexpr int longestMarkedWord = 12; // The app leaves longer ones out.

/// A kana that a small one follows, like the き of きょ, is part of another sound and stays unmarked.
QString marked(QString word, const Kana& kana)
{
    const QRegularExpression sound(
        QString("(%1|%2)(?![ゃゅょャュョァィゥェォ])").arg(kana.hiragana, kana.katakana));
    // For き, ゆき becomes ゆ#き&, but きょう stays as it is. \1 puts back whichever script was found.
    return word.replace(sound, R"(#\1&)");
}

ExampleWord readWord(const Field& field, const Kana& kana, const Cast& cast)
{
    static const QRegularExpression katakana("^[ァ-ー]+$");

    const QString inKana = field["kana"].text();
    ExampleWord word{.marked = marked(inKana, kana),
                     .written = field["written"].text(),
                     .isLoanword = inKana.contains(katakana),
                     .meaning =
                         readTranslations(field, allLanguages(), {"kana", "written", "romaji", "say"})};
    // The recording is named after the plain letters of the romaji, so words with the same letters
    // share a file. checkNamesakesAgree in course.cpp refuses them if their text or romaji
    // differs.
    word.speech = readUtterance(field, "words", plainLetters(field["romaji"].text()),
                                word.isLoanword ? inKana : word.written, cast.wordNarrator);

    // An unchanged word means that no mark was set.
    field.require(word.marked != inKana, inKana + " is not written with " + kana.hiragana);
    // The marks count too: a word with one marked kana has room for 10 kana besides "#" and "&".
    field.require(word.marked.size() <= longestMarkedWord, word.marked + " is too long");
    return word;
}

Translations readTip(const Field& field, const KanaRow& row)
{
    // readTranslations refuses other languages, so a tip in French, say, is an error in a row that
    // is not basic.
    const Translations tip =
        readTranslations(field, row.isBasic() ? writtenTipLanguages() : chineseLanguages());
    field.require(!tip.values().join(' ').contains("jpg"), "the app takes a tip with \"jpg\" for a picture");
    return tip;
}

Kana readKana(const Field& field, const KanaRow& row, const Cast& cast)
{
    field.allowOnly({"hiragana", "katakana", "romaji", "say", "tip", "words"});
    Kana kana{field["hiragana"].text(), field["katakana"].text(), readTip(field["tip"], row)};
    // From the katakana, as the synthesiser takes a lone は or へ for the particle.
    kana.speech = readUtterance(field, "kana", field["romaji"].text(), kana.katakana, cast.kanaNarrator);
    // Last, as readWord needs both scripts of the kana to mark it.
    for (const Field& word : field.optionalItems("words"))
        kana.words << readWord(word, kana, cast);
    return kana;
}

} // namespace

bool KanaRow::isBasic() const
{
    return number <= lastBasicRow;
}

QString KanaRow::strokeName(qsizetype index) const
{
    // Row 227 and index 0 give 227 - 225 + 1 = 3 and 0 + 1 = 1, so "3-1".
    return QString("%1-%2").arg(number - firstBasicRow + 1).arg(index + 1);
}

QString KanaRow::listed(QString Kana::*script) const
{
    QStringList signs;
    for (const Kana& each : kana)
        signs << each.*script;
    return signs.join("、");
}

KanaRow readKanaRow(const QDir& content, int number, const Cast& cast)
{
    const Field document = Field::load(content.filePath(QString("kana/rows/%1.yaml").arg(number)));
    KanaRow row{number};
    for (const Field& kana : document.items())
        row.kana << readKana(kana, row, cast);
    document.require(!row.kana.isEmpty(), "the row has no kana");
    return row;
}

} // namespace course
