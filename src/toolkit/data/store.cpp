#include "toolkit/data/store.h"

namespace toolkit {

bool Store::save()
{
    platform::StoreFile::Entries changes;
    QSet<QString> canChange;
    for (const QString& key : std::as_const(m_mayDiffer)) {
        const Entry& entry = m_entries[key];
        const Encoder::Result encoded = entry.encode(entry.value);
        if (encoded.bytes != entry.inFile)
            changes.insert(key, encoded.bytes);
        if (encoded.canChange)
            canChange.insert(key);
    }
    if (!changes.isEmpty() && !m_file.write(changes))
        return false;

    for (const auto& [key, bytes] : changes.asKeyValueRange())
        m_entries[key].inFile = bytes;
    m_mayDiffer = canChange;
    return true;
}

} // namespace toolkit
