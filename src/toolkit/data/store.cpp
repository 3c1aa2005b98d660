/*
 * Finds what has changed since the last successful save and writes just that: imprints pick
 * candidates cheaply, and comparing encoded bytes with those in the file decides.
 */
#include "toolkit/data/store.h"

namespace toolkit {

bool Store::save()
{
    for (const QString& key : std::as_const(m_changeable)) {
        if (m_entries[key].retakeImprint())
            m_mayDiffer.insert(key);
    }

    platform::StoreFile::Entries changes;
    for (const QString& key : std::as_const(m_mayDiffer)) {
        Entry& entry = m_entries[key];
        const Encoder::Result encoded = entry.encode(entry.value);
        if (encoded.bytes != entry.inFile)
            changes.insert(key, encoded.bytes);
        if (encoded.canChange) {
            m_changeable.insert(key);
            // If the write below fails, the key remains in m_mayDiffer, so this fresh imprint
            // hides no change from the next save.
            entry.retakeImprint();
        }
    }
    if (!changes.isEmpty() && !m_file.write(changes))
        return false;

    for (const auto& [key, bytes] : changes.asKeyValueRange())
        m_entries[key].inFile = bytes;
    m_mayDiffer.clear();
    return true;
}

} // namespace toolkit
