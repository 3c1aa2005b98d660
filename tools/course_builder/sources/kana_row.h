#pragma once

#include "sources/translations.h"
#include "sources/utterance.h"

#include <QDir>

namespace course {

/// An everyday word that is written with a certain kana.
struct ExampleWord {
    QString marked; ///< in kana, with "#" before and "&" after the one it illustrates
    QString written;
    bool isLoanword;
    Translations meaning;
    Utterance speech;
};

/// One sound of the chart in both scripts.
struct Kana {
    QString hiragana;
    QString katakana;
    Translations tip;
    QList<ExampleWord> words;
    Utterance speech;

    const QString& romaji() const { return speech.romaji; }
};

/// A row of the chart, such as あいうえお.
struct KanaRow {
    int number;
    QList<Kana> kana;

    /// Whether it holds some of the 46 basic kana, which have strokes and pictured tips.
    bool isBasic() const;

    /// "1-2" for the second kana of the first row: the name of its stroke picture and clips.
    QString strokeName(qsizetype index) const;

    /// One script's kana, joined by "、".
    QString listed(QString Kana::*script) const;
};

KanaRow readKanaRow(const QDir& content, int number, const Cast& cast);

} // namespace course
