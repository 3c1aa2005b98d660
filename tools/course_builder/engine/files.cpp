/*
 * Reads and writes whole files and lists folder trees; a failed read or write is thrown as a
 * SourceError with the path.
 */
#include "engine/files.h"

#include "engine/source_error.h"

#include <QDir>
#include <QSaveFile>

namespace course {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SourceError(path, file.exists() ? file.errorString() : "the file is missing");
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    makeFolderFor(path);
    // Writes to a temporary file that replaces the old one only at commit, so a failure leaves the
    // old one whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw SourceError(path, "cannot be written: " + file.errorString());
}

void makeFolderFor(const QString& file)
{
    QFileInfo(file).dir().mkpath(".");
}

QStringList filesUnder(const QString& folder, const QString& pattern)
{
    const QDir directory(folder);
    // Sorting by name keeps the order the same from run to run; a folder's own files precede those
    // of its subfolders.
    QStringList files = directory.entryList({pattern}, QDir::Files, QDir::Name);
    for (const QString& child : directory.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (child == "node_modules")
            continue;
        // The paths found are relative to the child, so its name is put in front at each level.
        for (const QString& file : filesUnder(directory.filePath(child), pattern))
            files << child + '/' + file;
    }
    return files;
}

} // namespace course
