#pragma once

#include "sources/cast.h"
#include "sources/field.h"

namespace course {

/// Something that is spoken, and the name of its recording.
struct Utterance {
    QString folder; ///< under content/speech/
    QString name;   ///< without ".mp3"
    QString text;   ///< what the synthesiser reads
    QString romaji;
    Voice voice;
    QString place; ///< where the sources ask for it

    QString fileName() const { return name + ".mp3"; }
};

/// Takes `romaji` from the field, and its `say` in place of `text` if it has one.
Utterance readUtterance(const Field& field, const QString& folder, const QString& name, const QString& text,
                        const Voice& voice);

/// Lower-case letters only, with long vowels doubled: "kōhī" gives "koohii".
QString plainLetters(const QString& romaji);

} // namespace course
