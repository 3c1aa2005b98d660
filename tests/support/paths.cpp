/*
 * Finds the package, the server's files and the programs under folders fixed at build time, and
 * reads and writes whole files for tests.
 */
#include "support/paths.h"

#include <QDir>

#include <gtest/gtest.h>

namespace support {

QString packageFolder()
{
    return SORVANE_COURSE_DIR "/content";
}

QString serverFolder()
{
    return SORVANE_COURSE_DIR "/server";
}

QString programPath(const QString& name)
{
    return SORVANE_BIN_DIR "/" + name;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A failure is recorded but does not stop the function, so the caller then gets an empty
    // array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << qPrintable(path);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << "cannot write " << qPrintable(path);
    file.write(bytes);
}

} // namespace support
