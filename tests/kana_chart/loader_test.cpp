/*
 * Drives the one DownLoad instance over the test device's files, store, clock and HTTP answers,
 * and checks its lists, its events and what it leaves in the store. A load goes from
 * startDownLoad() through DECIDE_DOWN to loadClass(), continues while the clock advances, and ends
 * with loadFinish() before the lists are examined. A file that is already stored is announced at
 * once. Keys join language, file and field: "cna225msArray" holds the rows of XML/kana/225.xml for
 * cn.
 */
#include "kana_chart/loader/file_request.h"
#include "support/app_test.h"
#include "support/paths.h"

#include <QFile>

namespace kana_chart {
namespace {

using namespace records;
using namespace std::chrono_literals;
using enum ContentKind;
using shell::Config;
using testing::ElementsAre;
using testing::IsEmpty;

// Answers DECIDE_DOWN with loadClass(), so a load goes on without being confirmed, and keeps the
// names of four other events in the order they come.
class Loader : public support::RuntimeTest {
protected:
    Loader()
    {
        speak("cn", "XML/");
        loader.addEventListener(DownLoad::DECIDE_DOWN, &listener, [this] { loader.loadClass(); });
        for (const QString type : {"startLoad", "loadFinish", "netDisconnect", "stopDownLoad"})
            loader.addEventListener(type, &listener, [this, type] { heard.append(type); });
    }
    ~Loader() override { Config::reset(); }

    static void speak(const QString& code, const QString& folder)
    {
        Config::localLanguage = code;
        Config::xmlAdress = folder;
    }
    // The clock has to move between the two calls, because the file is read in that time. Calling
    // loadFinish() directly adds nothing to heard: a broken file leaves only startLoad there.
    void load(unsigned index, ContentKind kind, platform::Duration wait = 1s)
    {
        loader.startDownLoad(index, kind);
        device.clock.advance(wait);
        loader.loadFinish();
    }
    // Opens a new Store on the device's file each time, so the answer is what was written there
    // and not what the loader still holds.
    template <class T>
    std::optional<T> saved(const QString& key)
    {
        return toolkit::Store(device.storeFile).read<T>(key);
    }
    QString firstSavedKana(const QString& jsonStr)
    {
        return kanaOf(saved<QList<ItemList>>(jsonStr + "msArray").value()).at(0)->jSub;
    }
    QString downloaded(const QString& path) { return device.files.storageFolder() + "KanaMedia/" + path; }

    DownLoad& loader = DownLoad::getInstance();
    QObject listener;
    QStringList heard;
};

TEST_F(Loader, ReadsARowOnceForEachLanguageAndThenAnswersAtOnce)
{
    load(0, KannaLearn);
    const KanaList row = kanaOf(loader.msArray());
    ASSERT_EQ(row.size(), 5);
    EXPECT_THAT(
        (QStringList{row[0]->leftSub, row[0]->rightSub, row[0]->mp3, row[0]->img, row[0]->practiseTxt}),
        ElementsAre("あ", "ア", "Asset/kana/sound/a.mp3", "Asset/jpWrite/1-1.jpg", "あ*ア*a"));
    EXPECT_EQ(row[0]->wordAc->at(0)->mp3, "Asset/kana/word/ashi.mp3");
    EXPECT_EQ(itemsOf<KanaItem>(loader.mp3Array()), row);
    EXPECT_EQ(saved<unsigned>("cna225allLength"), 5u);

    // No time passes after this call, so the third event shows that a stored file is announced
    // immediately and without another startLoad.
    loader.startDownLoad(0, KannaLearn);
    EXPECT_THAT(heard, ElementsAre("startLoad", "loadFinish", "loadFinish"));
    loader.loadFinish();
    EXPECT_EQ(kanaOf(loader.msArray()), row);

    speak("trcn", "TrXML/");
    load(0, KannaLearn);
    load(0, KanaBasic);
    EXPECT_THAT(device.files.pathsRead,
                ElementsAre("XML/kana/225.xml", "TrXML/kana/225.xml", "TrXML/kana/1.xml"));
}

TEST_F(Loader, TheMemoryTipFollowsTheRowAndTheLanguage)
{
    const QByteArray file = R"(<xml><slides><dialogLines jpSub="が/ガ" practiseSub="が*ガ*ga" cnLmSub="cn"
        frLmSub="fr" koLmSub="ko" viLmSub="vi" lmSub="lm"/></slides></xml>)";
    for (const char* row : {"235", "325", "425"})
        device.files.replace(QString("XML/kana/%1.xml").arg(row), file);

    // Rows 10, 11 and 16 reach the three replaced files. Row 10 gives the tip of the language,
    // with trcn sharing cnLmSub and idn getting none. Row 11 joins practiseSub and lmSub with a
    // line break for cn, and row 16 stays empty.
    const std::tuple<QString, unsigned, QString> cases[]{
        {"cn", 10, "cn"}, {"trcn", 10, "cn"},         {"fr", 10, "fr"}, {"ko", 10, "ko"}, {"vi", 10, "vi"},
        {"idn", 10, ""},  {"cn", 11, "が*ガ*ga\nlm"}, {"fr", 11, ""},   {"ko", 11, ""},   {"cn", 16, ""},
    };
    for (const auto& [language, row, tip] : cases) {
        speak(language, "XML/");
        load(row, KannaLearn);
        EXPECT_EQ(kanaOf(loader.msArray()).at(0)->lSub, tip) << language << row;
    }
}

// The ph of 13 characters is dropped and the one of 12 stays. Both kana of the first slide refer
// to the same word list, while a slide without wordList leaves wordAc null. msArray takes the
// first kana of each slide; allSubArray takes all three.
TEST_F(Loader, TheKanaOfASlideShareItsWordsWithoutTheLongOnes)
{
    device.files.replace("XML/kana/225.xml", R"(<xml>
        <slides><dialogLines jpSub="あ/ア"/><dialogLines jpSub="ぁ"/><wordList>
            <slides><dialogLines ph="1234567890123"/></slides><slides><dialogLines ph="123456789012"/></slides>
        </wordList></slides>
        <slides><dialogLines jpSub="い/イ"/></slides></xml>)");
    load(0, KannaLearn);

    const KanaList all = itemsOf<KanaItem>(loader.allSubArray());
    ASSERT_EQ(all.size(), 3);
    ASSERT_EQ(all[0]->wordAc->size(), 1);
    EXPECT_EQ(all[0]->wordAc->at(0)->eSub, "123456789012");
    EXPECT_EQ(all[1]->wordAc, all[0]->wordAc);
    EXPECT_EQ(all[1]->rightSub, "");
    EXPECT_EQ(all[2]->wordAc, nullptr);
    EXPECT_THAT(kanaOf(loader.msArray()), ElementsAre(all[0], all[2]));
}

TEST_F(Loader, ReadsTheElementsAndLinesOfABasicsPage)
{
    device.files.replace("XML/kana/2.xml", R"(<xml><important>Note</important><UIAsset>
            <UI type="txt" content="Text"/>
            <UI type="table"><column><content maxNum="2" text="A"/></column>
                <row rowNum="3"><content rowNum="2" text="B"/></row></UI></UIAsset>
        <slides><dialogLines mp3Url="/a.mp3" jpSub=" あ " cnSub=" a "/><dialogLines jpSub="い"/></slides></xml>)");
    load(1, KanaBasic);

    EXPECT_EQ(loader.important(), "Note");
    EXPECT_THAT(loader.mp3Array(), IsEmpty());
    const BasicsList lines = basicsOf(loader.msArray()).at(0);
    EXPECT_THAT((QStringList{lines[0]->mp3, lines[0]->eSub, lines[0]->cSub, lines[1]->mp3}),
                ElementsAre("Asset/kana/sound/a.mp3", "あ", "a", ""));
    EXPECT_TRUE(lines[0]->isLoad && !lines[1]->isLoad);

    // Loading page 0 in between makes page 1 come back from the store, so the checks below cover
    // how text and table elements survive saving.
    load(0, KanaBasic);
    load(1, KanaBasic);
    EXPECT_EQ(std::get<QString>(loader.uiArray().at(0).content), "Text");
    const auto table = std::get<TableContent>(saved<PageElements>("cna2uiArray").value().at(1).content);
    EXPECT_EQ(table.columnArray.at(0).maxNum + table.columnArray[0].text + table.rowArray.at(0).rowNum +
                  table.rowArray[0].text,
              "2A2B");
    EXPECT_EQ(table.rowNum, 3u);
}

TEST_F(Loader, KeepsEachFileUnderItsOwnKeyWhenItHasMovedOn)
{
    load(1, KannaLearn);
    heard.clear();

    // Row 0 is given up before the clock moves. Its startLoad is heard, but the only loadFinish
    // belongs to row 1, which was already stored. Row 0 is saved all the same, under cna225.
    loader.startDownLoad(0, KannaLearn);
    loader.cleanAll();
    load(1, KannaLearn);
    EXPECT_THAT(heard, ElementsAre("startLoad", "loadFinish"));
    EXPECT_EQ(kanaOf(loader.msArray()).at(0)->jSub, "か/カ");
    EXPECT_EQ(firstSavedKana("cna225"), "あ/ア");
    EXPECT_EQ(firstSavedKana("cna226"), "か/カ");

    // The next file is asked for from inside the announcement, and never arrives.
    loader.removeEventListeners(&listener);
    device.files.hide("XML/kana/228.xml");
    FileRequest request;
    // The callback moves the request on to 228 while 227 is being announced. The finish mark must
    // still go to 227, or the hidden file would count as complete.
    request.start(2, KannaLearn, 1, [&](const DownLoad&) { request.start(3, KannaLearn, 1, {}); });
    device.clock.advance(1s);
    EXPECT_EQ(saved<QString>("cna227loadFinish"), "finish");
    EXPECT_EQ(saved<QString>("cna228loadFinish"), std::nullopt);
}

TEST_F(Loader, ABrokenFileIsNotKeptAndADamagedEntryIsReadAgain)
{
    for (const QByteArray broken : {"<xml><slides>", "<xml/>"}) {
        device.files.replace("XML/kana/225.xml", broken);
        load(0, KannaLearn);
    }
    device.files.hide("XML/kana/225.xml");
    load(0, KannaLearn);
    EXPECT_THAT(heard, ElementsAre("startLoad", "startLoad", "startLoad"));
    EXPECT_THAT(device.storeFile.entries, IsEmpty());

    device.files.restore("XML/kana/225.xml");
    device.storeFile.entries.insert("cna225msArray", "damaged");
    load(0, KannaLearn);
    EXPECT_EQ(firstSavedKana("cna225"), "あ/ア");
}

TEST_F(Loader, APageWhoseEntryIsDamagedIsReadAgainAndNotTakenForTheOneBefore)
{
    const auto page = [&] { return toolkit::Encoder::encode(loader.uiArray()).bytes; };
    load(1, KanaBasic);
    const QByteArray second = page();
    // Leaves the loader holding page 0. If reading the damaged entry simply changed nothing, these
    // elements would be taken for page 1.
    load(0, KanaBasic);
    Config::per().set("cna2uiArray", QString("damaged"));

    load(1, KanaBasic);
    EXPECT_EQ(page(), second);
}

TEST_F(Loader, WalksThroughTheFilesOfAKind)
{
    const std::pair<ContentKind, int> sizes[]{{KanaBasic, 3},      {KannaLearn, 27},       {WordLearn, 42},
                                              {PhoneticLearn, 14}, {PhoneticPractise, 14}, {VerbsLearn, 21},
                                              {VerbsPractise, 21}, {PreWordLearn, 6},      {Grammer, 112}};
    for (const auto& [kind, size] : sizes)
        EXPECT_EQ(identifiersOf(kind).size(), size);

    load(0, KanaBasic);
    EXPECT_TRUE(loader.hasNext() && !loader.hasPrivious());
    // Two steps reach the last of the three files; the third finds no next one and stays on cna3.
    for (int step = 0; step < 3; ++step)
        loader.playNext();
    loader.loadFinish();
    EXPECT_EQ(loader.jsonStr(), "cna3");
    EXPECT_TRUE(!loader.hasNext() && loader.hasPrivious());
    loader.playPrivious();
    EXPECT_EQ(loader.jsonStr(), "cna2");
}

using LoaderAtStart = support::RuntimeTest;

// Stores the list before asking for the loader, which a test of the Loader fixture cannot do, as
// that fixture takes the instance while it is built. The loop goes from a226 to a325 and wraps
// round to a226.
TEST_F(LoaderAtStart, LoopsThroughTheDownloadedFiles)
{
    Config::per().set("haveDownArray", QList<QStringList>{{}, {"a226", "a325"}});
    DownLoad& loader = DownLoad::getInstance();
    loader.startDownLoad(1, KannaLearn);
    loader.loadClass();
    loader.loopPlayAll();
    EXPECT_EQ(loader.jsonStr(), "a325");
    loader.loopPlayAll();
    EXPECT_EQ(loader.jsonStr(), "a226");
}

class Media : public Loader {
protected:
    // The page has one recording and three slides, the middle one without a picture, so fetching
    // it all takes three requests. Only .mp3 and .jpg are served here.
    void offer(const QByteArray& secondPicture)
    {
        device.files.replace("XML/abc/cn901.xml",
                             R"(<xml><audio frMp3Url="/all.mp3"/><slides pictureUrl="/1.jpg"/>
            <slides/><slides pictureUrl=")" +
                                 secondPicture + R"("/></xml>)");
        device.http.serve(".mp3", "sound");
        device.http.serve(".jpg", "picture");
    }
};

TEST_F(Media, SoundsAndThenPicturesAreFetchedIntoTheDownloadFolder)
{
    offer("/2.jpg");
    load(0, PhoneticLearn);

    const QString server = toolkit::settings().kanaMediaServer + "/cn901";
    EXPECT_THAT(device.http.fetched(),
                ElementsAre(server + "/all.mp3", server + "/1.jpg", server + "/2.jpg"));
    const auto audio = itemsOf<PageAudio>(loader.msArray().at(3)).at(0);
    EXPECT_TRUE(audio->isLoad && loader.pvArray().at(2)->isLoad);
    EXPECT_EQ(support::readFile(audio->mp3), "sound");
    EXPECT_EQ(support::readFile(downloaded("2.jpg")), "picture");
    EXPECT_THAT(saved<ItemList>("cn901mp3Array").value(), IsEmpty());
    EXPECT_EQ(saved<QString>("cn901loadFinish"), "finish");
}

TEST_F(Media, ABrokenFetchLeavesNoFileAndKeepsTheQueue)
{
    offer("/2.png");
    // The fetch counts as broken although the status is 200 and bytes arrive. The first picture
    // has already left the queue by then, so one of the two remains in it, and no finish mark is
    // written.
    device.http.answer(".png", {200, false, "pic"});
    load(0, PhoneticLearn);

    EXPECT_EQ(heard.last(), "netDisconnect");
    EXPECT_FALSE(QFile::exists(downloaded("2.png")));
    EXPECT_EQ(saved<MediaList>("cn901pictureArray").value().size(), 1);
    EXPECT_EQ(saved<QString>("cn901loadFinish"), std::nullopt);
}

TEST_F(Media, NothingIsWrittenOutsideTheDownloadFolder)
{
    // Joined to the download folder, this path would resolve to escaped.jpg one level up, in the
    // storage folder. The fetch has to end in netDisconnect instead.
    offer("/../escaped.jpg");
    load(0, PhoneticLearn);
    EXPECT_EQ(heard.last(), "netDisconnect");
    EXPECT_FALSE(QFile::exists(device.files.storageFolder() + "escaped.jpg"));
}

TEST_F(Media, StoppingEndsTheFetching)
{
    offer("/2.jpg");
    // Ten milliseconds let the first request out but not the second, and the full second after
    // stopping adds no more.
    load(0, PhoneticLearn, 10ms);
    loader.stopDownLoad();
    device.clock.advance(1s);
    EXPECT_EQ(heard.last(), "stopDownLoad");
    EXPECT_EQ(device.http.fetched().size(), 1);
    EXPECT_FALSE(QFile::exists(downloaded("cn901/all.mp3")));
}

} // namespace
} // namespace kana_chart
