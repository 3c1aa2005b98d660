#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace platform {

/// The file behind the key-value store: bytes under text keys.
class StoreFile {
public:
    using Entries = QHash<QString, QByteArray>;

    virtual ~StoreFile() = default;

    virtual std::optional<QByteArray> read(const QString& key) = 0;
    /// Writes all of `changes` durably, or none of them.
    virtual bool write(const Entries& changes) = 0;
};

} // namespace platform
