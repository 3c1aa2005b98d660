#pragma once

#include "platform/store_file.h"

#include <QSqlDatabase>

class QSqlQuery;

namespace platform {

/// The store as one SQLite file. A damaged file is moved aside and replaced.
class SqliteStoreFile : public StoreFile {
public:
    explicit SqliteStoreFile(QString path);
    ~SqliteStoreFile() override;

    std::optional<QByteArray> read(const QString& key) override;
    bool write(const Entries& changes) override;

private:
    bool open();
    bool commit(const Entries& changes);
    bool run(const QString& statement);
    bool succeeded(const QSqlQuery& query);
    bool replaceIfDamaged();

    QString m_path;
    QSqlDatabase m_database;
    bool m_isDamaged = false;
    /// What this run has read or written, with which a replacement file starts.
    Entries m_known;
};

} // namespace platform
