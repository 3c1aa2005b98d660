// The real program, killed at random moments while it starts, downloads and saves.

#include "faults/fault_test.h"
#include "faults/kept_store.h"
#include "faults/seeded_choices.h"
#include "support/desktop.h"
#include "support/real_app.h"

#include <QDirIterator>
#include <QTest>

#include <httplib.h>

namespace faults {
namespace {

// This has to hit the tile of the lesson that lessonPrefix and the path counted in watch belong
// to.
constexpr QPoint secondLessonTile(104, 380);
const QString lessonPrefix = "cn273book";

// Cuts one installation off again and again, so that each start has to carry on from what the last
// one left. Once the lesson is complete, the next round begins with a new installation.
class PowerCut : public testing::TestWithParam<unsigned>, protected SeededChoices {
protected:
    PowerCut()
        : SeededChoices(GetParam())
    {
    }

    /// A new installation whose learner has agreed.
    void install()
    {
        app.emplace(server);
        platform::SqliteStoreFile(app->storePath())
            .write({{"hasSure", toolkit::Encoder::encode(true).bytes}});
        // A new KeptStore remembers no keys and no launches, so nothing of the former installation
        // is expected in this one.
        kept.emplace(app->storePath());
        filesKept = 0;
    }

    void cutWhileDownloading()
    {
        // Both counts must be back at zero before the launch, since they tell what this start
        // alone has asked for.
        noticesAsked = 0;
        mediaAsked = 0;
        app->launch();
        // One cut in eight falls within the first 600 ms, whatever the program is doing then. The
        // others wait for the download to begin.
        if (below(8) == 0) {
            QTest::qWait(below(600));
        } else {
            ASSERT_TRUE(QTest::qWaitFor([this] { return noticesAsked > 0; }, 60'000));
            // A click may come before the tile can take it, so it is repeated until the first
            // media request arrives.
            for (int click = 0; click < 30 && mediaAsked == 0; ++click) {
                desktop.click(secondLessonTile);
                static_cast<void>(QTest::qWaitFor([this] { return mediaAsked > 0; }, 2000));
            }
            ASSERT_GT(mediaAsked, 0);
            // The wait is drawn in microseconds, finer than the whole milliseconds of qWait, so
            // that the cut can fall at any point of a request or a write.
            std::this_thread::sleep_for(std::chrono::microseconds(below(60'000)));
        }
        app->kill();
    }

    void expectNothingLost()
    {
        // The launch is saved before the notice is asked for, and a file before the one after next.
        kept->expectKept(noticesAsked > 0, [this](toolkit::Store& store) {
            EXPECT_EQ(store.read<bool>("hasSure"), true);
            const unsigned files = store.read<unsigned>(lessonPrefix + "haveDownLoadNum").value_or(0);
            // The last two files asked for may not be counted yet: with 4 kept before and 5
            // requests now, at least 4 + 3 = 7 must be saved. With fewer than two requests the
            // maximum keeps the bound at filesKept.
            EXPECT_GE(files, filesKept + std::max(0, mediaAsked - 2));
            // A file may lie on the disk before it is counted, but none may be counted that is not
            // there.
            EXPECT_LE(files, wholeFiles());
            filesKept = files;
            // Without a stored total the comparison is false, so the same installation goes on.
            isComplete = files > 0 && files == store.read<unsigned>(lessonPrefix + "allDownLoadNum");
        });
    }

    /// Whatever lies under a name that the server has must be that file.
    unsigned wholeFiles()
    {
        unsigned count = 0;
        const QString stored = app->dataFolder() + "/storage/QRNSorvaneeJanpanese";
        for (QDirIterator file(stored, {"*.mp3", "*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
             file.hasNext(); ++count) {
            const QString path = file.next();
            EXPECT_EQ(support::readFile(path),
                      support::readFile(support::serverFolder() + "/newClass" + path.mid(stored.size())));
        }
        return count;
    }

    void watch(httplib::Server& http)
    {
        http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            noticesAsked += request.path.ends_with(".xml");
            mediaAsked += request.path.starts_with("/newClass/273/");
            // The delay stretches the download, so that a cut within 60 ms tends to land in the
            // middle of it.
            std::this_thread::sleep_for(3ms);
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }

    // The server's threads raise these counts while the test reads them, hence atomic. They stand
    // before the server so that they exist before its first request and outlive it.
    std::atomic<int> noticesAsked = 0;
    std::atomic<int> mediaAsked = 0;
    support::Desktop desktop;
    support::LocalServer server{support::serverFolder(), std::bind_front(&PowerCut::watch, this)};
    std::optional<support::RealApp> app;
    std::optional<KeptStore> kept;
    unsigned filesKept = 0;
    bool isComplete = true;
};

TEST_P(PowerCut, LosesNothingThatWasSavedAndLeavesNoHalfFile)
{
    // A share makes 12 / 4 = 3 cuts in the short form and 50 in the long one.
    for (int cut = 0; cut < shareOf(12, 200) && !HasFailure(); ++cut) {
        if (isComplete)
            install();
        cutWhileDownloading();
        expectNothingLost();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, PowerCut, testing::Range(0U, shares));

} // namespace
} // namespace faults
