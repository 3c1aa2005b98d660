#pragma once

#include <QStringList>

namespace course {

/// Throws a SourceError when there is no such file.
QByteArray readFile(const QString& path);

/// Replaces the file in one step and makes its folder if need be.
void writeFile(const QString& path, const QByteArray& bytes);

void makeFolderFor(const QString& file);

/// The matching files in and below a folder, relative to it and sorted; installed packages are passed over.
QStringList filesUnder(const QString& folder, const QString& pattern = "*");

} // namespace course
