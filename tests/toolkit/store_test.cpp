/*
 * Checks what the store writes and reads back, with a fake file in place of the real one. A test
 * sets and saves values, then reads them through a second Store on the same file, as the app would
 * after a restart. The fake also records the keys written and can refuse writes.
 */
#include "records/kana_records.h"
#include "support/app_test.h"

namespace toolkit {
namespace {

using records::KanaItem;
using records::KanaList;
using testing::ElementsAre;

class StoreTest : public testing::Test {
protected:
    Store nextRun() { return Store(file); }
    static Ref<KanaItem> kana(const QString& romaji) { return makeRef(KanaItem{.cSub = romaji}); }

    support::FakeStoreFile file;
    // Built on the file and declared after it, so the store is destroyed first.
    Store store{file};
};

TEST_F(StoreTest, ValuesComeBackWithTheirKindAndOnlyAfterASave)
{
    const auto list = std::make_shared<ObservableList<KanaItem>>();
    list->append(kana("a"));
    store.set("list", list);
    store.set("state", shell::PhoneType::PhoneX);
    store.set("xml", *XmlDocument::parse("<a b='c'/>"));
    store.set("either", QList<std::variant<int, QString>>{1, "two"});
    store.set("count", -1);
    // Before a save the value exists only in the first store's memory, so a second store finds
    // nothing.
    EXPECT_EQ(nextRun().read<int>("count"), std::nullopt);

    store.save();
    Store later = nextRun();
    EXPECT_EQ(later.read<Ref<ObservableList<KanaItem>>>("list").value()->at(0)->cSub, "a");
    EXPECT_EQ(later.read<QString>("state"), "phoneX");
    EXPECT_EQ(later.read<XmlDocument>("xml")->root().attribute("b"), "c");
    EXPECT_THAT((later.read<QList<std::variant<int, QString>>>("either").value()),
                ElementsAre(1, QString("two")));

    // Put into the file directly, past the store, so that reading an undecodable entry can be
    // tested.
    file.entries["broken"] = "\x9f\xff\xff\x01";
    // Asking for another kind gives nullopt instead of a conversion: -1 comes back neither as an
    // unsigned nor as a bool.
    EXPECT_EQ(later.read<Ref<KanaList>>("list"), std::nullopt);
    EXPECT_EQ(later.read<unsigned>("count"), std::nullopt);
    EXPECT_EQ(later.read<bool>("count"), std::nullopt);
    EXPECT_EQ(later.read<QString>("broken"), std::nullopt);
}

TEST_F(StoreTest, ASaveWritesWhatWasChangedInPlaceAndNothingElse)
{
    store.set("row", KanaList{kana("a")});
    store.set("other", KanaList{kana("ka")});
    store.set("recording", QByteArray(1000, 'x'));
    store.save();

    Store later = nextRun();
    later.read<KanaList>("other");
    later.read<QByteArray>("recording");
    // Changes the record through the reference that the read returned, without a `set`. The save
    // has to notice this by itself and must leave alone the two values that were merely read.
    later.read<KanaList>("row")->first()->lSub = "a tip";
    file.keysWritten.clear();
    file.refusesWrites = true;
    // A refused write must leave the row marked as changed, or the second save would have nothing
    // to write.
    EXPECT_FALSE(later.save());
    file.refusesWrites = false;
    EXPECT_TRUE(later.save());

    EXPECT_THAT(file.keysWritten, ElementsAre("row"));
    EXPECT_EQ(nextRun().read<KanaList>("row")->first()->lSub, "a tip");
}

TEST_F(StoreTest, OneRecordStaysOneAfterARestartAndInACopy)
{
    const Ref<KanaItem> twice = kana("a");
    // The first and third entries are one record, and the second is another with the same content.
    // A copy must keep both facts, so the references are compared by identity and not by content.
    const KanaList row{twice, kana("a"), twice};
    store.set("row", row);
    store.save();

    for (const KanaList& copy : {deepCopy(row), *nextRun().read<KanaList>("row")}) {
        EXPECT_NE(copy[0], twice);
        EXPECT_NE(copy[0], copy[1]);
        EXPECT_EQ(copy[0], copy[2]);
    }
}

} // namespace
} // namespace toolkit
