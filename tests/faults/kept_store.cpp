/*
 * Checks a store file after the program was cut off, and remembers what it saw for the next look.
 * expectKept first reads the keys with plain SQL, then opens the file as the program does to read
 * the launch count.
 */
#include "faults/kept_store.h"

#include <QCborValue>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <gmock/gmock.h>

namespace faults {

void KeptStore::expectKept(unsigned launchesSaved, const std::function<void(toolkit::Store&)>& alsoCheck)
{
    // The program moves a store that it cannot open aside, and starts afresh.
    const QFileInfo file(m_path);
    EXPECT_THAT(file.dir().entryList({file.fileName() + ".damaged-*"}), testing::IsEmpty());

    const QSet<QString> keys = keysInFile();
    // Only missing keys fail; new ones join the set for the next look.
    const QSet<QString> lost = m_keys - keys;
    EXPECT_THAT(QStringList(lost.begin(), lost.end()), testing::IsEmpty()) << "keys that vanished";
    m_keys = keys;

    // A damaged store would warn, and so fail the test.
    platform::SqliteStoreFile storeFile(m_path);
    toolkit::Store store(storeFile);
    const unsigned launches = store.read<unsigned>("loginTime").value_or(0);
    // The count may be higher than the caller knows of: after 7, with launchesSaved 0, both 7 and
    // 8 pass.
    EXPECT_GE(launches, m_launches + launchesSaved);
    m_launches = launches;
    if (alsoCheck)
        alsoCheck(store);
}

QSet<QString> KeptStore::keysInFile()
{
    QSet<QString> keys;
    // A missing file is accepted as long as no earlier look found a key.
    if (!QFile::exists(m_path)) {
        EXPECT_THAT(m_keys, testing::IsEmpty()) << "the store is gone";
        return keys;
    }
    // Qt warns when a connection is removed while in use, so the inner block ends the database
    // handle and both queries before removeDatabase.
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(m_path);
        EXPECT_TRUE(database.open());
        QSqlQuery check("PRAGMA integrity_check", database);
        EXPECT_TRUE(check.next() && check.value(0).toString() == "ok")
            << check.value(0).toString().toStdString();

        QSqlQuery entries("SELECT key, value FROM entries", database);
        while (entries.next()) {
            const QString key = entries.value(0).toString();
            QCborParserError error;
            QCborValue::fromCbor(entries.value(1).toByteArray(), &error);
            EXPECT_EQ(error.error, QCborError::NoError) << "the value of " << key.toStdString();
            keys.insert(key);
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return keys;
}

} // namespace faults
