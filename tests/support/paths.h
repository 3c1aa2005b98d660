#pragma once

#include <QString>

namespace support {

/// The built package, the content server's files and a built program.
QString packageFolder();
QString serverFolder();
QString programPath(const QString& name);

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace support
