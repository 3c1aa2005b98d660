/*
 * Runs open_jtalk once for each text and reads back two files: the sound, and a trace from which
 * the spoken phonemes are taken. The phonemes let the caller check the reading before it keeps the
 * sound.
 */
#include "open_jtalk.h"

#include "audio/sound_file.h"
#include "engine/files.h"
#include "engine/program.h"
#include "engine/source_error.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace speech {
namespace {

/// The synthesiser writes 16-bit samples and would clip them at its usual volume.
constexpr auto gainDecibels = "-14";

QStringList phonemesIn(const QString& trace)
{
    // Captures the phoneme between "-" and "+", so a line that begins "0 50 sil^k-o+N" yields "o".
    // The multiline option lets ^ match at every line of the trace.
    static const QRegularExpression label(R"(^\d+ \d+ \w+\^\w+-(\w+)\+)",
                                          QRegularExpression::MultilineOption);
    QStringList phonemes;
    for (const auto& match : label.globalMatch(trace))
        phonemes << match.captured(1);
    // Silences and pauses have no counterpart in the romaji that the phonemes are compared with.
    phonemes.removeAll("sil");
    phonemes.removeAll("pau");
    return phonemes;
}

} // namespace

OpenJTalk::OpenJTalk(const QDir& voices, const QString& dictionary)
    : m_voices(voices)
    , m_dictionary(dictionary)
{
}

Take OpenJTalk::speak(const QString& text, const course::Voice& voice) const
{
    // Deleted with its files on return, so both are read before then. Each call has its own
    // folder, which keeps parallel calls apart.
    const QTemporaryDir scratch;
    const QString wave = scratch.filePath("speech.wav");
    const QString trace = scratch.filePath("trace.txt");
    course::runProgram("open_jtalk", argumentsFor(voice) << "-ow" << wave << "-ot" << trace, text.toUtf8());
    return {course::readSound(wave), phonemesIn(course::readFile(trace))};
}

QStringList OpenJTalk::argumentsFor(const course::Voice& voice) const
{
    const QStringList models = m_voices.entryList({voice.base + "*.htsvoice"});
    // With no match there is nothing to speak with, and with several the choice would be
    // arbitrary.
    if (models.size() != 1)
        throw course::SourceError(m_voices.path(), "must hold exactly one " + voice.base + "*.htsvoice");

    QStringList arguments{"-x", m_dictionary, "-m", m_voices.filePath(models.first()), "-g", gainDecibels};
    arguments << "-fm" << QString::number(voice.pitch);
    arguments << "-a" << QString::number(voice.timbre);
    arguments << "-r" << QString::number(voice.speed);
    return arguments;
}

} // namespace speech
