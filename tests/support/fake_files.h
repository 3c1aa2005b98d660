#pragma once

#include "platform/qt/disk_files.h"

#include <QTemporaryDir>

namespace support {

/// The built package and a temporary storage folder, with files replaced or hidden as a test likes.
class FakeFiles : public platform::Files {
public:
    explicit FakeFiles(platform::Clock& clock);

    QString storageFolder() const override { return m_disk->storageFolder(); }
    QString locate(const QString& path) const override
    {
        return m_disk->locate(m_replaced.value(path, path));
    }
    bool exists(const QString& path) const override { return m_disk->exists(locate(path)); }
    platform::Pending read(const QString& path, Delivery deliver) override;
    bool store(const QString& folder, const QString& path, const QByteArray& bytes) override;

    /// Has a packaged path read as `bytes`, whether or not the package has it.
    void replace(const QString& path, const QByteArray& bytes);
    /// Has a packaged or a stored path read as missing, whatever is written there since.
    void hide(const QString& path) { m_replaced.insert(path, m_folder.filePath("missing")); }
    void restore(const QString& path) { m_replaced.remove(path); }

    /// The app's own folder, which holds the storage folder.
    QString dataFolder() const { return m_folder.filePath("data" + QString::number(m_moves)); }
    /// Moves the data folder with all that it holds, as an update may move an app's folder.
    void moveDataFolder();

    QStringList pathsRead;
    QStringList pathsMissed;
    /// A read takes a moment, so that a test can act while it runs.
    platform::Duration readTime{5};
    bool refusesWrites = false;

private:
    platform::Clock& m_clock;
    QTemporaryDir m_folder;
    int m_moves = 0;
    std::optional<platform::DiskFiles> m_disk;
    QHash<QString, QString> m_replaced;
};

} // namespace support
