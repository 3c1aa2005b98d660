#pragma once

#include "open_jtalk.h"

#include "engine/problems.h"
#include "sources/speech_folder.h"

#include <map>

namespace speech {

/// Keeps content/speech/ in step with what the sources want spoken.
class Studio {
public:
    Studio(const QDir& content, const QList<course::Utterance>& script);

    /// Records what is missing or has changed, and counts the recordings made. A misreading is a problem.
    int record(const OpenJTalk& synthesiser, course::Problems& problems);

    void removeUnusedRecordings();

private:
    QMap<QString, course::Utterance> m_utterancesByFile;
    std::map<QString, course::SpeechFolder> m_folders;
};

} // namespace speech
