/*
 * Turns a document of sounds into scores whose notes have their pitch in hertz and their times in
 * seconds. Each part is read word by word with a clock that starts at zero, so the parts of a
 * sound play together. Pitches and lengths are checked against the part they stand in.
 */
#include "audio/score.h"

#include "sources/field.h"

#include <QRegularExpression>

#include <cmath>

namespace course {
namespace {

using namespace std::chrono_literals;

constexpr int semitonesPerOctave = 12;
constexpr double concertPitchHertz = 440;
constexpr int concertPitchKey = 57; // A4, counted from C0
constexpr auto barLine = "|";
constexpr auto rest = "-";

double hertzOf(const QString& pitch, const Field& part)
{
    static const QRegularExpression form("^([A-G])(#?)([0-8])$");
    // A letter's index is its distance from C in semitones, with dots for the black keys: A is at
    // 9.
    static const QString keyboard = "C.D.EF.G.A.B";

    const auto match = form.match(pitch);
    part.require(match.hasMatch(), '"' + pitch + "\" is not a note");
    // A4 gives 9 + 0 + 48 = 57 and so 440 Hz; C#5 gives 0 + 1 + 60 = 61, four semitones higher,
    // about 554 Hz.
    const auto key = keyboard.indexOf(match.captured(1)) + match.capturedLength(2) +
                     semitonesPerOctave * match.captured(3).toInt();
    return concertPitchHertz * std::exp2(double(key - concertPitchKey) / semitonesPerOctave);
}

double beatsOf(const QString& word, const Field& part)
{
    // "C4:0.5" lasts half a beat and "C4" a whole one. Text that is no number becomes 0 and is
    // refused below.
    const double beats = word.contains(':') ? word.section(':', 1).toDouble() : 1;
    part.require(beats > 0, '"' + word + "\" has no length");
    return beats;
}

Instrument readInstrument(const Field& field)
{
    Instrument instrument;
    for (const Field& overtone : field.items()) {
        instrument << Overtone{overtone["ratio"].number(), overtone["strength"].number(),
                               Seconds(overtone["half-life"].number())};
    }
    return instrument;
}

void addPart(Score& score, const Field& part, const Instrument& instrument, Seconds beat)
{
    const double volume = part.optionalNumber("volume", 1);
    Seconds time = 0s;
    // Simplifying turns line breaks and runs of spaces into single spaces, which would otherwise
    // yield empty words.
    for (const QString& word : part["notes"].text().simplified().split(' ')) {
        if (word == barLine)
            continue;
        const Seconds length = beat * beatsOf(word, part);
        // "C4+E4:2" adds two notes with the same start, each two beats long. A rest adds none, but
        // the time still moves on after it.
        for (const QString& pitch : word.section(':', 0, 0).split('+')) {
            if (pitch != rest)
                score.notes << Note{instrument, hertzOf(pitch, part), volume, time, length};
        }
        time += length;
    }
    // The longest part decides, and rests at its end count.
    score.length = std::max(score.length, time);
}

Score readScore(const Field& field, const Field& instruments)
{
    Score score{.paths = field["paths"].texts(),
                .length = 0s,
                .peak = field["peak"].number(),
                .loops = field.optionalText("loops") == "true"};
    // At a tempo of 120 a beat lasts half a second.
    const Seconds beat = Seconds(1min) / field["tempo"].number();
    for (const Field& part : field["parts"].items())
        addPart(score, part, readInstrument(instruments[part["instrument"].text()]), beat);
    field.require(!score.notes.isEmpty(), "the sound has no notes");
    return score;
}

} // namespace

QList<Score> readScores(const QString& file)
{
    const Field document = Field::load(file);
    QList<Score> scores;
    for (const Field& sound : document["sounds"].items())
        scores << readScore(sound, document["instruments"]);
    return scores;
}

} // namespace course
