/*
 * Keeps entries in a map that a test can fill, read and hand on, and lists the keys of each write
 * that succeeds.
 */
#pragma once

#include "platform/store_file.h"

#include <QStringList>

namespace support {

/// A store file in memory, which outlives a run.
class FakeStoreFile : public platform::StoreFile {
public:
    std::optional<QByteArray> read(const QString& key) override
    {
        return entries.contains(key) ? std::optional(entries[key]) : std::nullopt;
    }
    bool write(const Entries& changes) override
    {
        // A refused write changes neither entries nor keysWritten.
        if (refusesWrites)
            return false;
        entries.insert(changes);
        keysWritten += changes.keys();
        return true;
    }

    Entries entries;
    QStringList keysWritten;
    bool refusesWrites = false;
};

} // namespace support
