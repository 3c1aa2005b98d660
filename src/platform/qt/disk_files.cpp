/*
 * Reads files by way of the clock and writes downloads into the storage folder, which store() does
 * not let a path leave.
 */
#include "platform/qt/disk_files.h"

#include <QSaveFile>

namespace platform {
namespace {

std::optional<QByteArray> contentsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

DiskFiles::DiskFiles(Clock& clock, const QString& packageFolder, const QString& storageFolder)
    : m_clock(clock)
    , m_package(packageFolder)
    , m_storage(storageFolder)
{
}

bool DiskFiles::exists(const QString& path) const
{
    return QFileInfo(locate(path)).isFile();
}

Pending DiskFiles::read(const QString& path, Delivery deliver)
{
    // The path is resolved now but the file is read later, so the bytes are those it holds at
    // delivery. Cancelling the result before then skips the read.
    return m_clock.after(Duration::zero(), [file = locate(path), deliver] { deliver(contentsOf(file)); });
}

bool DiskFiles::store(const QString& folder, const QString& path, const QByteArray& bytes)
{
    // Cleaning resolves any ".." before the comparison. The closing slash matters too: without it,
    // "audio-old" would pass as lying inside "audio".
    const QString fence = QDir::cleanPath(storageFolder() + folder) + '/';
    const QString target = QDir::cleanPath(fence + path);
    if (!fence.startsWith(storageFolder()) || !target.startsWith(fence))
        return false;

    // QSaveFile creates no folders, so mkpath() comes first. A short write skips commit(), which
    // leaves an earlier file untouched.
    QSaveFile file(target);
    return m_storage.mkpath(QFileInfo(target).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.commit();
}

} // namespace platform
