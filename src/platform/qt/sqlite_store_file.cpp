/*
 * Keeps the entries in one SQLite table and goes on with a new file when the old one turns out to
 * be damaged. Failed statements leave their mark in m_isDamaged by way of succeeded();
 * replaceIfDamaged() consumes that mark, moves the file aside and fills a fresh one from m_known.
 * A failure of another kind, such as a locked file, leaves the file where it is.
 */
#include "platform/qt/sqlite_store_file.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace platform {
namespace {

bool meansDamage(const QSqlError& error)
{
    // Our statements are fixed, so SQLite's generic error can only come from a foreign or mangled schema.
    constexpr int generic = 1, corrupt = 11, notADatabase = 26, primaryCodeMask = 0xff;
    // Extended codes keep the primary code in their low byte: 267 & 0xff is 11, so this variant of
    // corruption counts too. Without an error the text is empty and gives 0, which matches none.
    const int code = error.nativeErrorCode().toInt() & primaryCodeMask;
    return code == generic || code == corrupt || code == notADatabase;
}

QString unusedNameBeside(const QString& path)
{
    for (int number = 1;; ++number) {
        if (QString name = QString("%1.damaged-%2").arg(path).arg(number); !QFile::exists(name))
            return name;
    }
}

} // namespace

SqliteStoreFile::SqliteStoreFile(QString path)
    : m_path(std::move(path))
    , m_database(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString()))
{
    m_database.setDatabaseName(m_path);
    if (!open())
        replaceIfDamaged();
}

SqliteStoreFile::~SqliteStoreFile()
{
    // The member must let go of the connection first, because Qt warns about removing one that is
    // still in use.
    const QString connection = std::exchange(m_database, {}).connectionName();
    QSqlDatabase::removeDatabase(connection);
}

std::optional<QByteArray> SqliteStoreFile::read(const QString& key)
{
    if (m_database.isOpen()) {
        QSqlQuery query(m_database);
        if (query.prepare("SELECT value FROM entries WHERE key = ?")) {
            query.addBindValue(key);
            if (query.exec() && query.next())
                return m_known[key] = query.value(0).toByteArray();
        }
        // A key that is merely absent ends here without an error, so it doesn't count as damage.
        succeeded(query);
    }
    replaceIfDamaged();
    return std::nullopt;
}

bool SqliteStoreFile::write(const Entries& changes)
{
    // The second attempt runs only if the first one found damage. By then the new file already
    // holds m_known, and `changes` go on top.
    const bool isWritten =
        ((m_database.isOpen() || open()) && commit(changes)) || (replaceIfDamaged() && commit(changes));
    if (isWritten)
        m_known.insert(changes);
    return isWritten;
}

bool SqliteStoreFile::open()
{
    // A failure at any step closes the connection again, so isOpen() implies that the table
    // exists, and write() knows to retry.
    const bool isReady = m_database.open() && run("PRAGMA journal_mode = WAL") &&
                         run("PRAGMA synchronous = FULL") &&
                         run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value BLOB)");
    if (!isReady)
        m_database.close();
    return isReady;
}

bool SqliteStoreFile::commit(const Entries& changes)
{
    const auto insertAll = [&] {
        QSqlQuery insert(m_database);
        bool isFine = insert.prepare("INSERT OR REPLACE INTO entries VALUES (?, ?)");
        for (auto entry = changes.begin(); isFine && entry != changes.end(); ++entry) {
            insert.bindValue(0, entry.key());
            insert.bindValue(1, entry.value());
            isFine = insert.exec();
        }
        return succeeded(insert);
    };
    if (run("BEGIN IMMEDIATE") && insertAll() && run("COMMIT"))
        return true;
    // This bypasses succeeded() on purpose: if BEGIN failed, there is nothing to roll back, and
    // SQLite's generic error for that would pass for damage.
    m_database.rollback();
    return false;
}

bool SqliteStoreFile::run(const QString& statement)
{
    return succeeded(QSqlQuery(statement, m_database));
}

bool SqliteStoreFile::succeeded(const QSqlQuery& query)
{
    m_isDamaged = m_isDamaged || meansDamage(query.lastError());
    return !query.lastError().isValid();
}

bool SqliteStoreFile::replaceIfDamaged()
{
    if (!std::exchange(m_isDamaged, false))
        return false;

    m_database.close();
    const QString aside = unusedNameBeside(m_path);
    if (!QFile::rename(m_path, aside))
        return false;
    // SQLite finds these by the database's name, so they must move along: left behind, they would
    // sit beside the new file. Either may be absent, so the results are ignored.
    for (const char* companion : {"-wal", "-shm"})
        QFile::rename(m_path + companion, aside + companion);
    qWarning("The store was damaged. It is kept as %s, and a new one is started.", qUtf8Printable(aside));
    return open() && commit(m_known);
}

} // namespace platform
