#pragma once

#include "audio/samples.h"

#include <QList>
#include <QStringList>

namespace course {

/// One sine wave of a struck instrument.
struct Overtone {
    double ratio; ///< to the note's frequency
    double strength;
    Seconds halfLife;
};

using Instrument = QList<Overtone>;

/// One key struck and held.
struct Note {
    Instrument instrument;
    double hertz;
    double volume;
    Seconds start;
    Seconds length;
};

/// An effect sound or a tune, and where the app looks for it.
struct Score {
    QStringList paths;
    QList<Note> notes;
    Seconds length;
    double peak;
    bool loops;
};

QList<Score> readScores(const QString& file);

} // namespace course
