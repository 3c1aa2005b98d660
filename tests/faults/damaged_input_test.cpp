/*
 * Damages what the app reads, starts the app on it and walks through a screen picked by the
 * damaged name. Two tests feed mutated content files and mutated stored values to startAndUse,
 * which asks for a way out and an unchanged best time at the end. The third disturbs server, disk
 * and store at random while one lesson downloads, then compares the stored files with the
 * server's. Damage to files and stored values is undone before the next run.
 */
#include "faults/fault_test.h"
#include "faults/mutation.h"
#include "support/chart_progress.h"
#include "support/warnings.h"

#include <QDirIterator>

namespace faults {
namespace {

using support::ExpectedWarning;

constexpr int mutationsPerStart = 5;
const QString bestTimeKey = "kanaGame20score";

class DamagedInput : public FaultTest {
protected:
    // Both values are kept before startIn, so that the app already finds them when it starts.
    void SetUp() override
    {
        keep(bestTimeKey, 42U);
        keep("cnkanaAc", support::chartAt("XML/", 8));
        startIn("cn");
    }

    /// The screens that read a file or a stored value, going by what its name contains.
    QStringList wayToUse(const QString& name)
    {
        // This is a copy, so removeIf leaves the shared waysIn whole. A name with 272 keeps the
        // five ways through tile1, 273 the one through tile2, and a kana name the eight through
        // tile0; other names, such as language.xml, may take any of the sixteen.
        QList<QStringList> ways = waysIn;
        if (name.contains("272") || name.contains("273"))
            ways.removeIf(
                [&](const QStringList& way) { return way[0] != (name.contains("272") ? "tile1" : "tile2"); });
        else if (name.contains("kana", Qt::CaseInsensitive) || name.contains("cna"))
            ways.removeIf([](const QStringList& way) { return way[0] != "tile0"; });
        return oneOf(ways);
    }

    void startAndUse(const QString& damagedName)
    {
        SCOPED_TRACE(damagedName.toStdString());
        start();
        follow({"updateGroup/close"});
        // A notice that could not be closed ends the run here, before any screen is opened.
        if (learner.sees("updateGroup"))
            return;
        follow(wayToUse(damagedName));
        expectAWayOut();
        end();
        EXPECT_EQ(saved<unsigned>(bestTimeKey), 42);
    }

    // A damaged path names a picture that is not there.
    ExpectedWarning missingPicture{"Picture: ", ExpectedWarning::MayCome};
};

TEST_P(DamagedInput, MutatedContentAndNoticesCrashNothing)
{
    const QStringList files{
        "XML/navigator.xml", "XML/272.xml",      "XML/273.xml",      "XML/kanaHome.xml",
        "XML/kana/1.xml",    "XML/kana/225.xml", "XML/kana/226.xml", "Asset/jpWrite/swf/1-1-1.svg",
        "language.xml"};
    end();
    // The entries whose keys begin with 1.0.0 are left out of every run, so that no cached copy
    // hides the damage to a file.
    auto uncached = device.storeFile.entries;
    uncached.removeIf([](const auto& entry) { return entry.key().startsWith("1.0.0"); });

    // In the short form a share makes 200 / 4 / 5 = 10 runs, in the long one 250.
    for (int run = 0; run < shareOf(200, 5'000) / mutationsPerStart && !HasFailure(); ++run) {
        const QString file = oneOf(files);
        QByteArray bytes = support::readFile(device.files.locate(file));
        // Up to four mutations go to the file and the fifth to the notice. A cut can leave no
        // bytes at all, and an empty array has no place to damage, so the loop stops there.
        for (int count = 1; count < mutationsPerStart && !bytes.isEmpty(); ++count)
            bytes = mutatedXml(bytes, random);
        device.files.replace(file, bytes);
        device.http.serve("GJp67.xml",
                          mutatedXml(R"(<xml><news isUpdate="0" a="b" c="d"/><news e="f"/></xml>)", random));
        device.storeFile.entries = uncached;
        // Without the chart that SetUp stored, the app cannot fall back on it in place of the
        // damaged file.
        if (file.endsWith("kanaHome.xml"))
            device.storeFile.entries.remove("cnkanaAc");

        startAndUse(file);
        device.files.restore(file);
    }
}

TEST_P(DamagedInput, MutatedStoreValuesCrashNothing)
{
    // Visiting the screens first lets them store their values, which gives more keys to damage.
    // Cancelling the exit question that expectAWayOut leaves open clears the way for the next one.
    for (const QStringList& way : waysIn) {
        follow(way);
        expectAWayOut();
        learner.tap("exitGroup/cancel");
    }
    end();
    const auto sound = device.storeFile.entries;
    QStringList keys = sound.keys();
    // startAndUse expects the best time unchanged, so its key must not be mutated. The learner's
    // agreement, hasSure, is left alone too.
    keys.removeIf([](const QString& key) { return key == bestTimeKey || key == "hasSure"; });
    keys.sort();

    for (int run = 0; run < shareOf(200, 5'000) / mutationsPerStart && !HasFailure(); ++run) {
        device.storeFile.entries = sound;
        // Neighbouring keys belong to the same screen.
        const int first = below(keys.size() - mutationsPerStart);
        for (const QString& key : keys.mid(first, mutationsPerStart))
            device.storeFile.entries[key] = mutatedCbor(sound[key], random);
        // The first of the five damaged keys decides which way is taken.
        startAndUse(keys[first]);
    }
}

TEST_P(DamagedInput, ALessonArrivesWholeThroughABadServerAndABadDisk)
{
    const auto isOpen = [this] { return learner.sees("tabBar"); };
    for (int attempt = 0; !isOpen(); ++attempt) {
        ASSERT_LT(attempt, 300);
        // Draws 0 to 5 bring a fault, 6 and 7 leave the attempt undisturbed. The answers, the
        // latency and both write refusals are set anew each time, so faults do not pile up.
        const int fault = below(8);
        device.http.answers.clear();
        if (fault == 0)
            device.http.answer(".mp3", {500, true, "error page"});
        if (fault == 1)
            device.http.answer(".jpg", {200, false, "cut short"});
        device.http.latency = fault == 2 ? 60s : 20ms;
        device.files.refusesWrites = fault == 3;
        device.storeFile.refusesWrites = fault == 4;
        if (fault == 5)
            restart();
        learner.tap("tile3");
        learner.wait(70ms);
        learner.wait(isOpen() || learner.sees("playState") ? 0ms : 400ms);
    }

    int files = 0;
    const QString stored = device.files.storageFolder() + "QRNSorvaneeJanpanese";
    for (QDirIterator file(stored, QDir::Files, QDirIterator::Subdirectories); file.hasNext(); ++files) {
        const QString path = file.next();
        EXPECT_EQ(support::readFile(path),
                  support::readFile(support::serverFolder() + "/newClass" + path.mid(stored.size())));
    }
    // The last attempt may have left the store refusing writes, and the totals checked below have
    // to reach it.
    device.storeFile.refusesWrites = false;
    expectAWayOut();
    EXPECT_EQ(saved<unsigned>("cn274bookallDownLoadNum"), files);
    EXPECT_EQ(saved<QString>("cn274bookloadFinish"), "finish");
}

INSTANTIATE_TEST_SUITE_P(Seed, DamagedInput, testing::Range(0U, shares));

} // namespace
} // namespace faults
