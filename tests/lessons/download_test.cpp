/*
 * Follows a lesson's download from the tap on its tile to the open lesson, through cancels,
 * faults, restarts, language changes and a moved data folder. The tests compare the log of
 * requests with mediaOfSecond, whose order is the order of fetching, and the saved count of files
 * with the point reached. Most wait until a given file is in flight and then interfere. Since
 * takeRequests empties the log, a later waitForRequest sees just what was asked for after it. The
 * last test drives the loader without the app.
 */
#include "lesson_test.h"

#include "lessons/store/media_address.h"
#include "shell/view_names.h"
#include "support/paths.h"

namespace lessons {
namespace {

// Sounds of the lines come first, then those of the words, then the pictures. The tests use
// positions in this list as counts of finished files: with the file at index 3 in flight, three
// are complete.
const QStringList mediaOfSecond{"273/slideShow/sound/1-1.mp3",
                                "273/slideShow/sound/1-2.mp3",
                                "273/slideShow/sound/2-1.mp3",
                                "273/Word/1.mp3",
                                "273/Word/2.mp3",
                                "273/slideShow/image/02-01.jpg",
                                "273/slideShow/image/02-02.jpg"};

class Download : public LessonTest {
protected:
    Download()
    {
        // Chinese and English read their lessons from different folders, so the second lesson is
        // put into both.
        for (const QString folder : {"XML/", "EnXML/"})
            device.files.replace(folder + "273.xml", lessonFile(secondPages));
    }

    // Renames the pictures and the video, such as 01-01.jpg to 02-01.jpg. The sound names contain
    // no "01-0" and stay as they are.
    const QByteArray secondPages = QByteArray(twoPages).replace("01-0", "02-0");

    shell::HomePageRender& tile(int index)
    {
        // The index counts the kana tile as 0, so lesson 2 is at index 2.
        return *view<shell::SorvaneJanpaneseView>().homePageList()->at(index);
    }

    /// The media asked for since the last call, below the server's root.
    QStringList takeRequests()
    {
        QStringList paths = device.http.fetched("newClass/2");
        device.http.requests.clear();
        return paths.replaceInStrings(settings.contentServer, "");
    }

    void waitForRequest(const QString& path)
    {
        // Steps of one millisecond stop the wait close to the start of the transfer, so that half
        // a latency later the file is about half done. After 1000 steps it gives up without a
        // failure, and the checks that follow have to notice.
        for (int step = 0; step < 1000 && device.http.fetched(path).isEmpty(); ++step)
            learner.wait(1ms);
    }

    void changeLanguage(const QString& code)
    {
        // The language has to be set before allChange, which is told nothing about it.
        Config::setMotherLanguage(code);
        DownLoad::getInstance().allChange();
    }

    QString networkError() const { return Config::text("feed.i"); }
};

TEST_F(Download, ThePackagedLessonOpensWithoutTheNetwork)
{
    device.http.isOnline = false;
    openFirstLesson("en");

    const Lesson& lesson = DownLoad::getInstance().lesson();
    EXPECT_THAT(takeRequests(), IsEmpty());
    // Lines are numbered through both pages, so index 2 is the line of the second page.
    EXPECT_EQ(lesson.allSubArray[2].cSub, "three");
    // The lesson file names no slow sound. Its path is that of the normal one, with slowSound as
    // the folder.
    EXPECT_EQ(lesson.allSubArray[2].slowMp3, "ClassAsset/272/slideShow/slowSound/2-1.mp3");
    EXPECT_EQ(lesson.wordArray[1].mp3, "ClassAsset/272/Word/2.mp3");
    EXPECT_EQ(learner.textOf("titleLabel"), "題");
    EXPECT_EQ(saved<QList<unsigned>>("enhaveDownArray"), QList<unsigned>{272});
    // The finish is noted twice, once for the language and once for the lesson alone.
    EXPECT_EQ(saved<QString>("en272bookloadFinish"), "finish");
    EXPECT_EQ(saved<QString>("272bookloadFinish"), "finish");
}

TEST_F(Download, FetchesSoundsThenPicturesOnceAndOpensAtOnceEverAfter)
{
    startIn("cn");
    learner.tap("tile2");
    waitForRequest("Word/1.mp3");
    learner.wait(device.http.latency / 2);
    EXPECT_TRUE(learner.sees("tile2/playState"));
    // Three files are complete and the fourth is half done, which gives 3.5 / 7 = 0.5. The tile's
    // cover is 0.9 times the missing share, so 0.45 here, and 0 once the lesson is complete.
    EXPECT_DOUBLE_EQ(*tile(2).data().loadRate, (3 + 0.5) / 7);
    EXPECT_NEAR(tile(2).topRect(), 0.45, 0.001);

    waitToHear("sound/1-1");
    EXPECT_EQ(takeRequests(), mediaOfSecond);
    for (const QString& path : mediaOfSecond) {
        EXPECT_EQ(support::readFile(device.files.storageFolder() + "QRNSorvaneeJanpanese/" + path),
                  support::readFile(support::serverFolder() + "/newClass/" + path));
    }

    restart();
    EXPECT_EQ(tile(2).topRect(), 0);
    learner.tap("tile2");
    // There is no wait between the tap and this check: a complete lesson must open at once.
    EXPECT_TRUE(isInLesson());
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(Download, ACancelAnotherTileAndARestartAllResumeWithTheFileInFlight)
{
    startIn("cn");
    const std::function<void()> interruptions[] = {
        [&] { learner.tap("tile2"); },
        [&] { learner.tap("tile3"); },
        [&] { restart(); },
    };
    // A round lets one more file finish and breaks off the next. The first asks for files 0 and 1
    // and saves a count of 1; the second starts again with file 1, because a file broken off does
    // not count.
    for (int file = 0; const auto& interrupt : interruptions) {
        learner.tap("tile2");
        waitForRequest(mediaOfSecond[file + 1]);
        interrupt();
        learner.wait(100ms);
        EXPECT_FALSE(tile(2).playState());
        // The filter drops the requests of lesson 274, which the tap on the third tile sets off.
        EXPECT_EQ(takeRequests().filter("273/"), mediaOfSecond.mid(file, 2));
        EXPECT_EQ(saved<unsigned>("cn273bookhaveDownLoadNum"), ++file);
    }
    openLesson(2);
    // Three rounds completed files 0 to 2, so the rest starts at index 3.
    EXPECT_EQ(takeRequests(), mediaOfSecond.mid(3));
}

TEST_F(Download, TheKanaTileStopsIt)
{
    startIn("cn");
    // The kana tile gets a second home page as its target, which is enough to see that a view is
    // opened on top.
    navigator().setFactory(shell::views::kanaChart, [](toolkit::Navigator* navigator) {
        return new shell::SorvaneJanpaneseView(
            navigator, {[](QObject* host) { return new MoreClassMessage(host); }, [] {}});
    });
    // The tile is looked up before the other view opens. That view is of the same class, so a
    // later search could find its tile instead.
    shell::HomePageRender& loading = tile(2);
    learner.tap("tile2");
    waitForRequest(mediaOfSecond[1]);
    learner.open("tile0");

    EXPECT_EQ(navigator().views()->count(), 2);
    EXPECT_FALSE(loading.playState());
    EXPECT_EQ(takeRequests(), mediaOfSecond.first(2));
}

TEST_F(Download, AFailedFileIsToldAndOneTapResumesWithIt)
{
    // The faults are a lost connection, a server error, a body that ends early and a disk that
    // takes no data. They strike while the file is in flight, which is why the loop waits for the
    // request first.
    const std::function<void(const QString&)> faults[] = {
        [&](const QString&) { device.http.isOnline = false; },
        [&](const QString& path) {
            device.http.answer(path, {500, true, "oops"});
        },
        [&](const QString& path) {
            device.http.answer(path, {200, false, "cut short"});
        },
        [&](const QString&) { device.files.refusesWrites = true; },
    };
    startIn("cn");
    for (int file = 0; const auto& fault : faults) {
        // Round 1 fails at file 1, round 2 begins with that file and fails at file 2, and so on.
        // The index is therefore also the number of files kept and of messages shown so far.
        const QString& failing = mediaOfSecond[++file];
        learner.tap("tile2");
        waitForRequest(failing);
        fault(failing);
        learner.settle();

        EXPECT_FALSE(tile(2).playState());
        EXPECT_EQ(device.system.toasts, QStringList(file, networkError()));
        EXPECT_EQ(takeRequests().first(), mediaOfSecond[file - 1]);
        // The failed file must leave nothing behind that would pass for a finished one.
        EXPECT_FALSE(media_address::isAtHand(273, failing));
        EXPECT_EQ(saved<unsigned>("cn273bookhaveDownLoadNum"), file);

        // The device is repaired before the next round, so that the tap there gets past the file
        // that failed here.
        device.http.isOnline = true;
        device.http.answers.clear();
        device.files.refusesWrites = false;
    }
    openLesson(2);
    // Round 4 failed at index 4, so that file is the first of the rest.
    EXPECT_EQ(takeRequests(), mediaOfSecond.mid(4));
}

TEST_F(Download, ALessonFileThatIsMissingBrokenOrEmptyFailsAndIsReadAgain)
{
    startIn("cn");
    device.files.hide("XML/273.xml");
    learner.open("tile2");
    // The first text is cut off in the middle of a tag; the second is well-formed but has no
    // slides. With the hidden file before them, that makes three failures and three messages.
    for (const char* file : {"<xml><slides", "<xml/>"}) {
        device.files.replace("XML/273.xml", file);
        learner.open("tile2");
    }
    EXPECT_EQ(device.system.toasts, QStringList(3, networkError()));
    // Nothing of a failed reading may be stored, or the next tap would take it for the lesson
    // instead of reading the file again.
    EXPECT_FALSE(device.storeFile.entries.contains("cn273bookmsArray"));

    device.files.restore("XML/273.xml");
    openLesson(2);
    EXPECT_EQ(DownLoad::getInstance().jsonStr(), 273U);
}

TEST_F(Download, APathThatLeavesTheLessonIsRefusedEvenIfAFileIsThere)
{
    // The changed address leads from 273/Word up two folders and down to 274/2.mp3, where a file
    // does exist. Its presence must not make the path acceptable.
    const QString outside = device.files.storageFolder() + "QRNSorvaneeJanpanese/274/2.mp3";
    support::writeFile(outside, "another lesson's");
    // This file makes the Word folder exist, so that the path through it can be resolved on the
    // disk.
    support::writeFile(device.files.storageFolder() + "QRNSorvaneeJanpanese/273/Word/other.mp3", "");
    device.files.replace("XML/273.xml",
                         lessonFile(QByteArray(secondPages).replace("\"/2.mp3", "\"/../../274/2.mp3")));
    startIn("cn");
    learner.open("tile2");
    learner.open("tile2");

    EXPECT_EQ(device.system.toasts, QStringList(2, networkError()));
    // Three lines and the first word are fetched; the refused path is never asked for. The second
    // tap adds no request, since the download resumes at that path and fails there again.
    EXPECT_EQ(takeRequests(), mediaOfSecond.first(4));
    EXPECT_EQ(support::readFile(outside), "another lesson's");
}

TEST_F(Download, AnotherLanguageFetchesOnlyWhatIsMissing)
{
    // The Chinese lesson is cut off before its word slide, while the English one keeps its words.
    // Both share the media folder, so just the two word sounds are missing later.
    device.files.replace("XML/273.xml", lessonFile(secondPages.first(secondPages.indexOf("<slides type"))));
    startIn("cn");
    openLesson(2);
    takeRequests();

    startIn("en");
    openLesson(2);
    EXPECT_THAT(takeRequests(), ElementsAre("273/Word/1.mp3", "273/Word/2.mp3"));

    device.files.replace("FrXML/273.xml", lessonFile(secondPages));
    startIn("fr");
    openLesson(2);
    EXPECT_THAT(takeRequests(), IsEmpty());
    // Even with nothing to fetch, the lesson has to be entered as complete for the new language.
    EXPECT_EQ(saved<QList<unsigned>>("frhaveDownArray"), QList<unsigned>{273});
}

TEST_F(Download, FinishesInTheLanguageThatItWasStartedIn)
{
    // Seven files at two seconds each take about 14 seconds. The menu can thus be used while they
    // load, and the wait of 20 seconds covers the remainder.
    device.http.latency = 2s;
    startIn("cn");
    learner.tap("tile2");
    learner.open("menu");
    learner.tap("langueBtn");
    learner.tap("language2");
    learner.open("sureBtn");
    ASSERT_EQ(Config::localLanguage, "en");
    learner.wait(20s);

    EXPECT_FALSE(isInLesson());
    EXPECT_EQ(saved<QList<unsigned>>("cnhaveDownArray"), QList<unsigned>{273});
    // The files now lie on the disk, but the lesson counts as complete just for the language that
    // asked for it.
    EXPECT_EQ(saved<QList<unsigned>>("enhaveDownArray"), std::nullopt);
    startIn("cn");
    EXPECT_EQ(tile(2).topRect(), 0);
}

TEST_F(Download, ADamagedStoredLessonIsReadAgain)
{
    openFirstLesson();
    end();
    // The app is ended before the stored pages are replaced with an empty list, so that the next
    // start finds the damage.
    keep("cn272bookpvArray", Slides());
    openFirstLesson();
    EXPECT_EQ(DownLoad::getInstance().lesson().pvArray.size(), 2);
}

TEST_F(Download, NextShowsTheOverlayAndUntilItIsDoneTheOldLessonStays)
{
    openFirstLesson();
    skipToEnd();
    EXPECT_FALSE(learner.sees("previous"));

    learner.tap("next");
    waitForRequest(mediaOfSecond[2]);
    learner.wait(device.http.latency / 2);
    // Two files are complete and the third is half done. Unlike the tile's cover, the overlay's
    // rate grows with the progress.
    EXPECT_NEAR(player().popUpProgress()->rate(), 2.5 / 7, 0.001);
    EXPECT_TRUE(learner.sees("load"));
    // Going back closes the overlay and stops the download; the lesson below it is still open at
    // its end.
    back();
    EXPECT_TRUE(learner.sees("next"));
    EXPECT_EQ(takeRequests(), mediaOfSecond.first(3));

    device.http.isOnline = false;
    learner.open("next");
    EXPECT_EQ(learner.textOf("net"), networkError());
    learner.tap("close");
    device.http.isOnline = true;

    learner.tap("next");
    learner.open("tabBar/record");
    EXPECT_THAT(device.speaker.played.last(), "ClassAsset/272/slideShow/sound/1-1.mp3");
    // One request comes from the attempt without a network and one from the attempt that the
    // record tab ended. Both start with the file that was in flight before.
    EXPECT_EQ(takeRequests(), QStringList(2, mediaOfSecond[2]));

    learner.tap("tabBar/learn");
    skipToEnd();
    learner.tap("next");
    waitToHear("sound/1-1");
    // Both lessons have a sound/1-1, so the short name alone does not tell which one is playing.
    EXPECT_TRUE(device.speaker.played.last().contains("/273/"));
    EXPECT_TRUE(learner.sees("subGroup/row1"));

    skipToEnd();
    learner.tap("previous");
    EXPECT_EQ(DownLoad::getInstance().jsonStr(), 272U);
    EXPECT_TRUE(learner.sees("subGroup/row1"));
}

TEST_F(Download, TheKeyHidesTheOverlayAndLeavingCancels)
{
    openFirstLesson();
    skipToEnd();
    device.http.latency = 1s;
    learner.tap("next");
    learner.tap("keyBtn");
    // The first file takes a second, so the second is in flight now. Its request proves that the
    // download went on behind the hidden overlay.
    learner.wait(1100ms);
    EXPECT_FALSE(learner.sees("load"));
    back();
    back();
    // Ten seconds would be enough for the remaining files, so a download that outlived the lesson
    // would show in the log.
    learner.wait(10s);

    EXPECT_FALSE(isInLesson());
    EXPECT_EQ(takeRequests(), mediaOfSecond.first(2));
}

TEST_F(Download, LoopAllGoesRoundTheCompleteLessonsInCourseOrder)
{
    startIn("cn");
    learner.scrollTo("homePageList", "tile36");
    openLesson(36);
    skipToEnd();
    EXPECT_FALSE(learner.sees("next"));
    EXPECT_TRUE(learner.sees("previous"));
    restart();
    openLesson(2);
    back();
    openLesson(1);
    flipSwitch("allLoop");

    DownLoad& store = DownLoad::getInstance();
    // Positions count from 0. Lessons 1, 2 and 36 are complete, so the loop passes over those
    // between 2 and 36, and after the last it returns to the first.
    for (const unsigned position : {1U, 35U, 0U}) {
        // The position is read before the wait, so that the wait ends with the next change and
        // cannot miss a wrong stop on the way.
        const unsigned before = store.jsonNum();
        learner.waitUntil([&] { return store.jsonNum() != before; }, 300s);
        EXPECT_EQ(store.jsonNum(), position);
    }

    changeLanguage("en");
    // The language changes while the lesson is open; it stays the same lesson and goes on with the
    // English text.
    learner.waitUntil([&] { return learner.reads("one"); });
    EXPECT_EQ(store.jsonStr(), 272U);
}

/// On a real store file, whose data folder may move.
class DownloadToTheDisk : public Download {
protected:
    DownloadToTheDisk() { device.useRealStoreFile(); }

    // The word sounds are left out, because playing the lesson up to its end panel uses just the
    // lines and the pictures.
    static inline const QStringList linesAndPictures{
        "273/slideShow/sound/1-1.mp3", "273/slideShow/sound/1-2.mp3", "273/slideShow/sound/2-1.mp3",
        "273/slideShow/image/02-01.jpg", "273/slideShow/image/02-02.jpg"};

    QString stored(const QString& path) const
    {
        return device.files.storageFolder() + "QRNSorvaneeJanpanese/" + path;
    }

    /// Listens to the open lesson up to its end panel, and gives the sounds heard and the pictures shown.
    QStringList heardAndShown()
    {
        constexpr int ready = 1;
        device.speaker.played.clear();
        QStringList pictures;
        // The condition also does the collecting: it is tried again and again while time passes,
        // and notes a picture once its image has loaded. A path that fails to load is thus missing
        // from the result, and one seen repeatedly is listed once.
        learner.waitUntil([&] {
            for (const char* name : {"movePictureGroup/image1", "movePictureGroup/image2"}) {
                for (const QQuickItem* image : learner.findAll(name)) {
                    const QString path = image->property("path").toString();
                    if (image->property("status").toInt() == ready && !pictures.contains(path))
                        pictures.append(path);
                }
            }
            return learner.sees("replay");
        });
        return device.speaker.played + pictures;
    }

    QStringList storedLinesAndPictures() const
    {
        QStringList paths;
        for (const QString& path : linesAndPictures)
            paths.append(stored(path));
        return paths;
    }
};

TEST_F(DownloadToTheDisk, AfterTheDataFolderMovesTheLessonPlaysWholeWithoutTheNetwork)
{
    startIn("cn");
    openLesson(2);
    takeRequests();
    end();
    // Taken before the move, for comparison with what is stored at the end.
    const QString pictureAsStored = saved<Slides>("cn273bookpvArray")->at(0).picture;
    device.moveDataFolder();
    device.http.isOnline = false;

    // The second run shows that the first one, made in the moved folder, left nothing behind that
    // breaks a later start.
    for (int run = 0; run < 2; ++run) {
        restart();
        openLesson(2);
        EXPECT_EQ(heardAndShown(), storedLinesAndPictures());
        EXPECT_THAT(takeRequests(), IsEmpty());
    }
    EXPECT_THAT(device.files.pathsMissed, IsEmpty());
    EXPECT_THAT(device.system.toasts, IsEmpty());
    EXPECT_EQ(saved<Slides>("cn273bookpvArray")->at(0).picture, pictureAsStored);
    // The stored path is neither rewritten nor equal to the picture's new place, so the place has
    // to be worked out when the lesson is loaded.
    EXPECT_NE(pictureAsStored, stored(linesAndPictures[3]));
}

TEST_F(DownloadToTheDisk, ADownloadGoesOnInTheMovedFolderAndFetchesAgainWhatWasLost)
{
    startIn("cn");
    learner.tap("tile2");
    waitForRequest(mediaOfSecond[3]);
    end();
    device.moveDataFolder();
    // The folder is asked for again on each call of stored, so this removes the file from its new
    // place.
    ASSERT_TRUE(QFile::remove(stored(mediaOfSecond[0])));
    takeRequests();

    restart();
    openLesson(2);
    // The download first goes on from index 3, where it stopped. The lost file, though first in
    // the list, is fetched after the others, before the lesson opens.
    EXPECT_EQ(takeRequests(), mediaOfSecond.mid(3) << mediaOfSecond[0]);
    EXPECT_EQ(heardAndShown(), storedLinesAndPictures());
    EXPECT_EQ(saved<unsigned>("cn273bookhaveDownLoadNum"), 7);
}

TEST_F(DownloadToTheDisk, AFileThatIsGoneIsFetchedAloneBeforeTheLessonOpens)
{
    startIn("cn");
    openLesson(2);
    back();
    takeRequests();
    const QString picture = linesAndPictures[4];
    ASSERT_TRUE(QFile::remove(stored(picture)));

    // Not even a restart makes up for the lost file, and without it the lesson does not open.
    device.http.isOnline = false;
    restart();
    learner.open("tile2");
    EXPECT_FALSE(isInLesson());
    EXPECT_EQ(device.system.toasts, QStringList{networkError()});
    // The count drops from 7 to 6, since it has to follow what is on the disk.
    EXPECT_EQ(saved<unsigned>("cn273bookhaveDownLoadNum"), 6);
    EXPECT_EQ(takeRequests(), QStringList{picture});
    EXPECT_DOUBLE_EQ(*tile(2).data().loadRate, 6.0 / 7);
    EXPECT_NEAR(tile(2).topRect(), 0.9 / 7, 0.001);

    device.http.isOnline = true;
    restart();
    learner.tap("tile2");
    waitForRequest(picture);
    learner.wait(device.http.latency / 2);
    EXPECT_TRUE(learner.sees("tile2/playState"));
    // Six files are at hand and the missing one is half done.
    EXPECT_NEAR(*tile(2).data().loadRate, 6.5 / 7, 0.001);
    learner.waitUntil([this] { return isInLesson(); });
    EXPECT_EQ(takeRequests(), QStringList{picture});
    EXPECT_EQ(heardAndShown(), storedLinesAndPictures());
    EXPECT_EQ(saved<unsigned>("cn273bookhaveDownLoadNum"), 7);

    // From the first lesson's end, the overlay shows the file that is fetched again.
    const QString line = linesAndPictures[1];
    ASSERT_TRUE(QFile::remove(stored(line)));
    back();
    openLesson(1);
    skipToEnd();
    learner.tap("next");
    waitForRequest(line);
    learner.wait(device.http.latency / 2);
    EXPECT_TRUE(learner.sees("load"));
    // The lost line is the second file of the lesson, yet the rate is 6.5 / 7: it counts the files
    // at hand and not the place in the list.
    EXPECT_NEAR(player().popUpProgress()->rate(), 6.5 / 7, 0.001);
    learner.waitUntil([this] { return DownLoad::getInstance().jsonStr() == 273; });
    EXPECT_EQ(takeRequests(), QStringList{line});
    EXPECT_EQ(heardAndShown(), storedLinesAndPictures());
}

TEST_F(DownloadToTheDisk, AFileThatTheDiskNeverKeepsIsFetchedOnceATapAndTheTileShowsItMissing)
{
    startIn("cn");
    openLesson(2);
    back();
    takeRequests();
    const QString picture = linesAndPictures[4];
    // The path stays hidden even after the file is written again, so a fetch that succeeds still
    // leaves it missing.
    device.files.hide(stored(picture));

    // Each tap fetches the file once more, and then gives up and shows the share that the disk holds.
    for (int tap = 1; tap <= 2; ++tap) {
        learner.open("tile2");
        EXPECT_FALSE(isInLesson());
        // A single request per tap: the loader must not go on fetching a file that keeps
        // vanishing.
        EXPECT_EQ(takeRequests(), QStringList{picture});
        EXPECT_EQ(device.system.toasts, QStringList(tap, networkError()));
        EXPECT_FALSE(tile(2).playState());
        EXPECT_DOUBLE_EQ(*tile(2).data().loadRate, 6.0 / 7);
        EXPECT_NEAR(tile(2).topRect(), 0.9 / 7, 0.001);
        EXPECT_EQ(saved<unsigned>("cn273bookhaveDownLoadNum"), 6);
    }
    restart();
    // The count and the cover have to survive the restart, with one file of seven still missing.
    EXPECT_NEAR(tile(2).topRect(), 0.9 / 7, 0.001);
}

/// A server that announces no length.
class HttpWithoutLengths : public support::FakeHttp {
public:
    using FakeHttp::FakeHttp;

    platform::Pending send(const platform::HttpRequest& request, Delivery deliver, Progress progress) override
    {
        // The handler is copied into the new one, because progress is reported after this call has
        // returned. A total of -1 stands for an unknown length.
        return FakeHttp::send(request, deliver,
                              [progress](qint64 received, qint64) { progress(received, -1); });
    }
};

TEST(MediaLoader, WithoutLengthsTheRateMovesFileByFile)
{
    support::FakeDevice device;
    // Declared before the runtime, so that it is destroyed after it.
    HttpWithoutLengths http(device.clock);
    platform::Device parts{device.clock,  device.storeFile, device.files,      http,
                           device.system, device.speaker,   device.microphone, device.video};
    const toolkit::Runtime runtime(parts, platform::Settings::load());

    Lesson lesson;
    // Two word sounds make a queue of two files, so one of them is worth half of the rate.
    for (const QString& path : mediaOfSecond.mid(3, 2))
        lesson.wordArray.append({.saveUrl = path, .mp3Server = media_address::onServer(path)});
    QList<double> rates;
    MediaLoader loader({"cn", 273}, MediaQueue::missingOf(lesson, 273),
                       {.progress = [&](double rate) { rates.append(rate); },
                        .finished = [&] { rates.append(1); },
                        .failed = [] { ADD_FAILURE(); }});
    loader.resume();
    device.clock.advance(1s);
    // Without a total, the bytes received cannot be turned into a share, so nothing is reported
    // between 0 and 0.5. The finished handler adds the 1 itself.
    EXPECT_THAT(rates, ElementsAre(0, 0.5, 1));
}

} // namespace
} // namespace lessons
