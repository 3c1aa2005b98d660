#pragma once

#include "sources/translations.h"
#include "sources/utterance.h"

#include <QDir>

namespace course {

/// A word on a basics page that speaks when tapped.
struct SoundLine {
    QString kana;
    Translations meaning;
    Utterance speech;
};

/// A heading, a paragraph or a group of words.
struct Block {
    enum class Kind { Heading, Text, Sounds };

    Kind kind;
    Translations text;
    QList<SoundLine> sounds;
};

/// A page of explanations in the kana chart.
struct BasicsPage {
    int number;
    Translations title;
    QList<Block> blocks;

    QList<SoundLine> sounds() const;
};

BasicsPage readBasicsPage(const QDir& content, int number, const Cast& cast);

} // namespace course
