/*
 * Matches the wanted utterances with the recordings on disk. The constructor indexes the script by
 * file and by folder; recording and clean-up both work from these two maps. Synthesis runs in
 * parallel, while storing is done one recording at a time.
 */
#include "studio.h"

#include "mastering.h"
#include "pronunciation.h"

#include "audio/sound_file.h"
#include "engine/parallel.h"
#include "engine/source_error.h"

namespace speech {
namespace {

using namespace course;

QByteArray checkedRecording(const Utterance& utterance, const OpenJTalk& synthesiser)
{
    const Take take = synthesiser.speak(utterance.text, utterance.voice);
    // Checked before mastering and encoding, so a misread text never reaches the folder.
    if (!soundsLike(take.phonemes, utterance.romaji)) {
        throw SourceError(utterance.place,
                          QString(R"(%1 is read "%2", not "%3"; correct the romaji, or add a "say")")
                              .arg(utterance.text, take.phonemes.join(QString()), utterance.romaji));
    }
    return encodeMp3(mastered(take.sound));
}

} // namespace

Studio::Studio(const QDir& content, const QList<Utterance>& script)
{
    for (const Utterance& utterance : script) {
        // Creates the folder's object at its first utterance and returns the same one for later
        // ones.
        const auto& folder = m_folders.try_emplace(utterance.folder, content, utterance.folder).first->second;
        // Utterances that share a file are recorded once, from the first in the script.
        if (const QString file = folder.fileOf(utterance); !m_utterancesByFile.contains(file))
            m_utterancesByFile[file] = utterance;
    }
}

int Studio::record(const OpenJTalk& synthesiser, Problems& problems)
{
    QList<Utterance> due = m_utterancesByFile.values();
    // An empty fault means that the recording can stay. This runs before the threads start, so it
    // needs no lock.
    due.removeIf([this](const Utterance& each) { return m_folders.at(each.folder).faultOf(each).isEmpty(); });

    int recorded = 0;
    QMutex folderMutex;
    inParallel("Speech", int(due.size()), defaultThreadCount(), [&](int index) {
        // Each utterance is attempted by itself, so one misreading doesn't cost the others their
        // recordings.
        problems.attempt([&, &utterance = due.at(index)] {
            const QByteArray mp3 = checkedRecording(utterance, synthesiser);
            // Taken only after the slow synthesis, which can thus overlap. It guards both the
            // folders and the count.
            const QMutexLocker lock(&folderMutex);
            m_folders.at(utterance.folder).store(utterance, mp3);
            ++recorded;
        });
    });
    return recorded;
}

void Studio::removeUnusedRecordings()
{
    QMap<QString, QStringList> namesByFolder;
    for (const Utterance& utterance : std::as_const(m_utterancesByFile))
        namesByFolder[utterance.folder] << utterance.name;
    // Visits only folders that the script names; others on disk stay as they are.
    for (auto& [name, folder] : m_folders)
        folder.removeAllBut(namesByFolder[name]);
}

} // namespace speech
