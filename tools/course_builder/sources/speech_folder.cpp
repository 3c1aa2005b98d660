/*
 * Keeps a folder of recordings in step with a record of the text, romaji and voice each was made
 * from. The constructor loads the record, faultOf compares an utterance with its entry, and store
 * and removeAllBut change the files and then write the whole record anew.
 */
#include "sources/speech_folder.h"

#include "engine/files.h"

namespace course {
namespace {

constexpr auto recordName = "spoken.yaml";
constexpr auto recordHeading = "# What each recording says. Written by the speech tool.\n";
constexpr auto humanVoice = "human";

QString quoted(QString text)
{
    // Backslashes first, or those put before the quotes would be doubled as well.
    return '"' + text.replace('\\', R"(\\)").replace('"', R"(\")") + '"';
}

} // namespace

SpeechFolder::SpeechFolder(const QDir& content, const QString& folder)
    : m_folder(content.filePath("speech/" + folder))
{
    // A folder without a record starts with no entries, so everything in it counts as not yet
    // spoken.
    if (!m_folder.exists(recordName))
        return;
    for (const Field& entry : Field::load(m_folder.filePath(recordName)).items())
        m_entries[entry["name"].text()] = {entry["text"].text(), entry["romaji"].text(),
                                           entry["voice"].text()};
}

QString SpeechFolder::faultOf(const Utterance& utterance) const
{
    if (!m_entries.contains(utterance.name) || !m_folder.exists(utterance.fileName()))
        return "has not been spoken";

    const Entry entry = m_entries[utterance.name];
    if (entry.text != utterance.text || entry.romaji != utterance.romaji)
        return "has changed since it was spoken";
    // A human recording serves for any voice, but its text and romaji must still match.
    if (entry.voice != utterance.voice.description() && entry.voice != humanVoice)
        return "was spoken in another voice";
    return {};
}

void SpeechFolder::store(const Utterance& utterance, const QByteArray& mp3)
{
    // The recording goes before the record: if the work stops in between, the old entry, or none,
    // makes faultOf ask for it again.
    writeFile(fileOf(utterance), mp3);
    m_entries[utterance.name] = {utterance.text, utterance.romaji, utterance.voice.description()};
    save();
}

void SpeechFolder::removeAllBut(const QStringList& names)
{
    const auto removed = m_entries.removeIf([&](const auto& entry) { return !names.contains(entry.key()); });
    if (removed == 0)
        return;
    // Also sweeps out recordings that had no entry.
    for (const QFileInfo& file : m_folder.entryInfoList({"*.mp3"})) {
        if (!names.contains(file.completeBaseName()))
            m_folder.remove(file.fileName());
    }
    save();
}

void SpeechFolder::save() const
{
    QString record = recordHeading;
    for (const auto& [name, entry] : m_entries.asKeyValueRange()) {
        // One arg() call with all the values, so that a "%1" inside a text is not filled in by the
        // next.
        record += QString("- {name: %1, text: %2, romaji: %3, voice: %4}\n")
                      .arg(quoted(name), quoted(entry.text), quoted(entry.romaji), entry.voice);
    }
    // A file with only the heading would load as null, which items() refuses, so an empty record
    // needs its "[]".
    writeFile(m_folder.filePath(recordName), (m_entries.isEmpty() ? record + "[]\n" : record).toUtf8());
}

} // namespace course
