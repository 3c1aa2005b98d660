/*
 * Maps the file interface onto two folders: relative paths are looked up in the package, while
 * writing goes to the storage.
 */
#pragma once

#include "platform/clock.h"
#include "platform/files.h"

#include <QDir>

namespace platform {

/// The package and the storage as two folders on disk.
class DiskFiles : public Files {
public:
    DiskFiles(Clock& clock, const QString& packageFolder, const QString& storageFolder);

    QString storageFolder() const override { return m_storage.absolutePath() + '/'; }
    // An absolute path comes back unchanged, so a stored file can be read by its full path.
    QString locate(const QString& path) const override { return m_package.absoluteFilePath(path); }
    bool exists(const QString& path) const override;
    Pending read(const QString& path, Delivery deliver) override;
    bool store(const QString& folder, const QString& path, const QByteArray& bytes) override;

private:
    // Held by reference, so the clock must outlive this object.
    Clock& m_clock;
    QDir m_package;
    QDir m_storage;
};

} // namespace platform
