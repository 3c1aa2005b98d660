/*
 * Writes to a real SQLite file and reads it back through new objects, as a later run of the app
 * would. The damage tests overwrite all or part of the file in between, and expect a warning, a
 * usable store and no lost evidence.
 */
#include "platform/qt/sqlite_store_file.h"
#include "support/paths.h"
#include "support/printers.h"
#include "support/warnings.h"

namespace platform {
namespace {

class SqliteStore : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath("store.sqlite");
};

TEST_F(SqliteStore, KeepsWhatWasWrittenForTheNextRun)
{
    const QString hostileKey = "'); DROP TABLE entries; --";
    // The length is given because the literal would otherwise end at its zero byte.
    const QByteArray bytes("a\0b", 3);
    EXPECT_TRUE(SqliteStoreFile(path).write({{"名前", "old"}, {hostileKey, bytes}}));
    // The temporary object is gone at the end of each statement, so every write opens the file
    // anew.
    EXPECT_TRUE(SqliteStoreFile(path).write({{"名前", "new"}}));

    SqliteStoreFile file(path);
    EXPECT_EQ(file.read("名前"), "new");
    EXPECT_EQ(file.read(hostileKey), bytes);
    EXPECT_EQ(file.read("never set"), std::nullopt);
}

TEST_F(SqliteStore, MovesDamagedFilesAsideAndNeverOverwritesOne)
{
    const support::ExpectedWarning said("damaged");
    for (const QByteArray rubbish : {"first rubbish, not a database", "second rubbish, not a database"}) {
        support::writeFile(path, rubbish);
        EXPECT_TRUE(SqliteStoreFile(path).write({{"key", "value"}}));
    }
    // The second damaged file gets the next number and leaves the first as it was.
    EXPECT_TRUE(support::readFile(path + ".damaged-1").startsWith("first"));
    EXPECT_TRUE(support::readFile(path + ".damaged-2").startsWith("second"));
    EXPECT_EQ(SqliteStoreFile(path).read("key"), "value");
}

TEST_F(SqliteStore, KeepsWhatItHasSeenWhenDamageShowsLate)
{
    constexpr int page = 4096;
    EXPECT_TRUE(SqliteStoreFile(path).write({{"small", "kept"}}));
    EXPECT_TRUE(SqliteStoreFile(path).write({{"large", QByteArray(50 * page, 'x')}}));
    // Page 20 lies within the 50 pages of the large value, so the file still opens and the small
    // entry can be read. The damage shows only when the large one is fetched.
    support::writeFile(path, support::readFile(path).replace(20 * page, page, QByteArray(page, '\xff')));

    {
        const support::ExpectedWarning said("damaged");
        SqliteStoreFile file(path);
        EXPECT_EQ(file.read("small"), "kept");
        EXPECT_EQ(file.read("large"), std::nullopt);
    }
    // The store has been replaced by now, and the entry read before the damage showed is in the
    // new one.
    EXPECT_EQ(SqliteStoreFile(path).read("small"), "kept");
}

} // namespace
} // namespace platform
