#pragma once

#include "sources/japanese_text.h"
#include "sources/translations.h"
#include "sources/utterance.h"

#include <QDir>

namespace course {

constexpr int lessonCount = 36;

/// A line of a dialogue, or a word of its vocabulary.
struct Phrase {
    JapaneseText japanese;
    Translations meaning;
    Utterance speech;
};

/// The lines that are spoken to one picture.
using Page = QList<Phrase>;

/// A dialogue with its vocabulary and notes.
struct Lesson {
    int number; ///< from 1
    int id;
    QString japaneseTitle;
    Translations title;
    QList<Page> pages;
    QList<Phrase> words;
    Translations notes;

    QList<Phrase> lines() const;
};

/// "01" for 1, the way lessons and pages are numbered in file names.
QString twoDigits(qsizetype number);

Lesson readLesson(const QDir& content, int number, const Cast& cast);

} // namespace course
