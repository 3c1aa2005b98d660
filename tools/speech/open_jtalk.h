#pragma once

#include "audio/samples.h"
#include "sources/cast.h"

#include <QDir>

namespace speech {

/// What the synthesiser made of a text.
struct Take {
    course::Samples sound;
    QStringList phonemes;
};

/// Speaks Japanese through the program open_jtalk.
class OpenJTalk {
public:
    OpenJTalk(const QDir& voices, const QString& dictionary);

    Take speak(const QString& text, const course::Voice& voice) const;

private:
    QStringList argumentsFor(const course::Voice& voice) const;

    QDir m_voices;
    QString m_dictionary;
};

} // namespace speech
