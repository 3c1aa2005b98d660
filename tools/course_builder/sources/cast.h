#pragma once

#include <QMap>
#include <QString>

namespace course {

/// The settings of the speech synthesiser that make one speaker.
struct Voice {
    QString base;
    double pitch; ///< in semitones
    double timbre;
    double speed;

    QString description() const;
};

/// Everyone who is heard in the course.
struct Cast {
    QMap<QString, Voice> characters;
    Voice kanaNarrator;
    Voice wordNarrator;
};

Cast readCast(const QString& file);

} // namespace course
