#pragma once

#include "platform/pending.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

/// The packaged content and the app's storage folder. A relative path names a packaged file.
class Files {
public:
    using Delivery = std::function<void(std::optional<QByteArray>)>;

    virtual ~Files() = default;

    /// The absolute path of the folder for downloads, ending in a slash.
    virtual QString storageFolder() const = 0;
    /// The absolute path of a file, whether or not it exists.
    virtual QString locate(const QString& path) const = 0;
    virtual bool exists(const QString& path) const = 0;
    /// Delivers the file's bytes, or nothing when it cannot be read, after this call has returned.
    virtual Pending read(const QString& path, Delivery deliver) = 0;
    /// Puts a file into `folder` of the storage, whole or not at all. Refuses a `path` that leaves that
    /// folder.
    virtual bool store(const QString& folder, const QString& path, const QByteArray& bytes) = 0;
};

} // namespace platform
