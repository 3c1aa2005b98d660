#pragma once

#include "sources/utterance.h"

#include <QDir>

namespace course {

/// A folder of recordings, with the record (spoken.yaml) of what each of them says.
class SpeechFolder {
public:
    SpeechFolder(const QDir& content, const QString& folder);

    QString fileOf(const Utterance& utterance) const { return m_folder.filePath(utterance.fileName()); }

    /// Why the utterance must be spoken (again), or nothing when its recording is good.
    QString faultOf(const Utterance& utterance) const;

    void store(const Utterance& utterance, const QByteArray& mp3);
    void removeAllBut(const QStringList& names);

private:
    /// What a recording was made from.
    struct Entry {
        QString text;
        QString romaji;
        QString voice;
    };

    void save() const;

    QDir m_folder;
    QMap<QString, Entry> m_entries;
};

} // namespace course
