// The real program in the hands of chance on a real display: tapped, dragged, sent back, left waiting, ended
// through its exit dialog and killed at random, then started again on the same data folder, in every
// language, on every kind of screen and on displays that the screen fits and that it does not.

#include "faults/fault_test.h"
#include "faults/kept_store.h"
#include "faults/seeded_choices.h"
#include "support/desktop.h"
#include "support/pinger.h"
#include "support/real_app.h"
#include "support/screen_reader.h"
#include "support/sound_room.h"
#include "toolkit/data/xml.h"
#include "toolkit/display/texts.h"

#include <QRegularExpression>
#include <QTest>

#include <httplib.h>

namespace faults {
namespace {

/// A mother language, and the device language that leads to it at the first start.
struct Language {
    QString code;
    QString locale;
};

/// No device language leads to Indonesian; its learners choose it in the side menu.
const QList<Language> languages{{"cn", "zh_CN"}, {"trcn", "zh_TW"}, {"en", "en_GB"}, {"fr", "fr_FR"},
                                {"ko", "ko_KR"}, {"idn", "en_GB"},  {"vi", "vi_VN"}};
const QList<QSize> screens{support::screens::phone, support::screens::tallPhone, support::screens::tablet};

/// A display, and how many of its pixels the system makes of a point.
struct Display {
    QSize size;
    qreal pixelsAPoint = 1;
};

/// Every screen fits the first display, and only the phones fit the second. The program scales the scene on
/// the others: where the system scales its pixels, it does so in another way.
const QList<Display> displays{
    {support::Desktop::tallEnoughForEveryScreen, 1}, {{1280, 1024}, 1}, {{1366, 768}, 1}, {{1024, 1200}, 2}};

constexpr auto startingPatience = 60s;
/// A program that has taken no event for so long hangs.
constexpr auto answeringPatience = 20s;
/// On average, a start ends after this many actions, and a learner installs the app anew after so many
/// starts.
constexpr int actionsPerStart = 80;
constexpr int startsPerInstallation = 10;
/// On average, a learner who hears the screen read ends the app through its exit dialog after so many
/// actions.
constexpr int actionsPerQuit = 40;
/// Going back from the farthest screen reaches the home list's exit dialog within so many presses.
constexpr int backsToTheExitDialog = 8;
constexpr auto backPause = 600ms;
/// Within this time of its exit dialog's confirm, the program has ended, its leak check included.
constexpr auto endingPatience = 30s;

/// What a report of either sanitizer, or a warning of a look, says.
const QStringList faultMarks{"Sanitizer", "runtime error:", "qrc:/"};

/// The names of the exit dialog's question and of its confirm, as patterns that match either exactly in any
/// mother language: the learner may have chosen another one in the side menu.
struct ExitDialog {
    QString question;
    QString confirm;
};

const ExitDialog& exitDialog()
{
    static const ExitDialog dialog = [] {
        const auto document =
            toolkit::XmlDocument::parse(support::readFile(support::packageFolder() + "/language.xml"));
        const auto exactlyOneOf = [&](const QString& key) {
            QStringList texts;
            for (const Language& language : languages) {
                const QString text = toolkit::Texts(document->root().child(language.code)).text(key);
                texts.append(QRegularExpression::escape(text));
            }
            return "^(" + texts.join('|') + ")$";
        };
        return ExitDialog{exactlyOneOf("exit.one"), exactlyOneOf("exit.three")};
    }();
    return dialog;
}

/// The seed of this run's chance: given, or new. It is told, so that the same choices can be made again.
unsigned seedOfThisRun()
{
    static const unsigned seed = qEnvironmentVariableIsSet("SORVANE_FAULT_SEED")
                                     ? qEnvironmentVariable("SORVANE_FAULT_SEED").toUInt()
                                     : std::random_device()();
    return seed;
}

class RealUse : public testing::TestWithParam<unsigned>, protected SeededChoices {
protected:
    RealUse()
        : SeededChoices(seedOfThisRun() + GetParam())
    {
    }

    void SetUp() override
    {
        std::printf("Seed %u: SORVANE_FAULT_SEED=%u makes this run's choices again\n", seed, seedOfThisRun());
        std::fflush(stdout);
    }

    void TearDown() override
    {
        if (app)
            app->kill();
        std::printf("%d starts, %d actions, %d kills, %d ends by itself, %d of them through the exit dialog; "
                    "%d starts with a sound server; "
                    "scene unscaled in %d starts and %d actions, scaled in %d and %d, scaled on pixels that "
                    "the system scales in %d and %d; longest silence seen %lld ms; languages %s; screens %s; "
                    "displays %s\n",
                    starts, actions, kills, endsByItself, quits, startsWithSound, startsOn[Scene::unscaled],
                    actionsOn[Scene::unscaled], startsOn[Scene::scaled], actionsOn[Scene::scaled],
                    startsOn[Scene::scaledOnScaledPixels], actionsOn[Scene::scaledOnScaledPixels],
                    static_cast<long long>(longestSilence.count()),
                    qPrintable(QStringList(seenLanguages.values()).join(' ')),
                    qPrintable(QStringList(seenScreens.values()).join(' ')),
                    qPrintable(QStringList(seenDisplays.values()).join(' ')));
    }

    void install()
    {
        language = languages[below(languages.size())];
        seenLanguages.insert(language.code);
        app.emplace(server);
        app->process().setStandardErrorFile(logPath());
        kept.emplace(app->storePath());

        // Most learners have agreed before they wander off.
        platform::StoreFile::Entries entries;
        if (below(4) > 0)
            entries.insert("hasSure", toolkit::Encoder::encode(true).bytes);
        if (language.code == "idn")
            entries.insert("localLangue", toolkit::Encoder::encode(QString("idn")).bytes);
        platform::SqliteStoreFile(app->storePath()).write(entries);
        startsHere = 0;
    }

    void launch()
    {
        if (!app || startsHere >= startsPerInstallation)
            install();
        pinger.reset();
        const QSize screen = screens[below(screens.size())];
        // The tablet scaled on 1280x1024 met a fault of the software painter most often: five of its starts
        // in eight go there, half of them at once and a quarter of the others by the lot that the phones
        // draw.
        display = screen == support::screens::tablet && below(2) == 0 ? displays[1]
                                                                      : displays[below(displays.size())];
        if (!desktop || desktop->size() != display.size) {
            desktop.reset();
            desktop.emplace(display.size);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_SCALE_FACTOR");
        if (display.pixelsAPoint != 1)
            environment.insert("QT_SCALE_FACTOR", QString::number(display.pixelsAPoint));
        // Without the room's runtime folder the program finds no sound server.
        hasSound = below(2) == 0;
        if (!hasSound)
            environment.insert("XDG_RUNTIME_DIR", silentRuntime.path());
        isRead = below(2) == 0;
        if (!isRead)
            environment.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
        noticesAsked = 0;
        const QString size = QString("%1x%2").arg(screen.width()).arg(screen.height());
        app->launch(language.locale, {"--screen", size}, environment);
        ASSERT_TRUE(app->process().waitForStarted());
        isUp = true;
        ++starts;
        ++startsHere;
        startsWithSound += hasSound;
        seenScreens.insert(size);
        // As "1024x1200@2x" where the system makes two pixels of a point.
        QString shownOn = QString("%1x%2").arg(display.size.width()).arg(display.size.height());
        if (display.pixelsAPoint != 1)
            shownOn += QString("@%1x").arg(display.pixelsAPoint);
        seenDisplays.insert(shownOn);
        std::printf("Start %d, after %d actions, %d kills and %d ends by itself: %s on %s on %s, %s, %s\n",
                    starts, actions, kills, endsByItself, qPrintable(language.code), qPrintable(size),
                    qPrintable(shownOn), hasSound ? "with sound" : "without sound",
                    isRead ? "read" : "unread");
        std::fflush(stdout);

        if (below(8) == 0) {
            QTest::qWait(below(3000));
            cut();
            return;
        }
        std::optional<support::Desktop::Window> shown;
        const bool hasShownOrEnded = QTest::qWaitFor(
            [&] {
                shown = desktop->windowOf(app->process().processId());
                return shown || app->process().state() == QProcess::NotRunning;
            },
            int(std::chrono::milliseconds(startingPatience).count()));
        ASSERT_TRUE(hasShownOrEnded) << "no window after " << startingPatience.count() << " s";
        if (shown)
            noteTheWindow(*shown, screen);
        expectNoCrash();
    }

    /// Notes how the window shows the screen, and begins to ask whether it answers.
    void noteTheWindow(const support::Desktop::Window& shown, QSize screen)
    {
        window = shown.place;
        scene = window.size() == screen * display.pixelsAPoint ? Scene::unscaled
                : display.pixelsAPoint == 1                    ? Scene::scaled
                                                               : Scene::scaledOnScaledPixels;
        ++startsOn[scene];
        pinger.emplace(shown.id);
    }

    void act()
    {
        const int roll = below(100);
        if (below(actionsPerStart) == 0)
            cut();
        else if (isRead && below(actionsPerQuit) == 0)
            quitThroughTheExitDialog();
        else if (roll < 70)
            desktop->click(somewhere());
        else if (roll < 82)
            drag();
        else if (roll < 92)
            desktop->pressKey("Escape");
        else
            QTest::qWait(below(3000));
        ++actions;
        ++actionsOn[scene];
        QTest::qWait(oneOf<int>({0, 0, 30, 150, 600}));
    }

    /// Ends the program as a power cut would, and looks at what it leaves.
    void cut()
    {
        expectNoCrash();
        if (!isUp)
            return;
        app->kill();
        // It may have ended a moment before: by itself, or of something else.
        if (app->process().exitStatus() == QProcess::NormalExit)
            return expectNoCrash();
        isUp = false;
        ++kills;
        const int signal = app->process().exitCode();
        expectAWholeEnd(signal == SIGKILL ? QString() : QString("died of signal %1").arg(signal));
    }

    /// Goes back until the app asks whether to end, and ends it there. The program must then end soon, and
    /// whole: with exit code 0, and with nothing said by either sanitizer, its leak check included.
    void quitThroughTheExitDialog()
    {
        for (int presses = 0; presses < backsToTheExitDialog && isUp && !reader.reads(exitDialog().question);
             ++presses) {
            desktop->pressKey("Escape");
            QTest::qWait(int(std::chrono::milliseconds(backPause).count()));
            expectNoCrash();
        }
        const std::optional<QPoint> confirm = placeOf(exitDialog().confirm);
        if (!isUp || !confirm)
            return;
        desktop->click(*confirm);
        const bool hasEnded = QTest::qWaitFor([&] { return app->process().state() == QProcess::NotRunning; },
                                              int(std::chrono::milliseconds(endingPatience).count()));
        // A dialog that still asks was not reached by the click: something else came over it in between.
        if (!hasEnded && reader.reads(exitDialog().confirm))
            return;
        EXPECT_TRUE(hasEnded) << "the program was still running " << endingPatience.count()
                              << " s after the confirm of its exit dialog, after action " << actions << ":\n"
                              << log().toStdString();
        quits += hasEnded;
        expectNoCrash();
    }

    /// A program that ended by itself did so through its exit dialog or its agreement.
    void expectNoCrash()
    {
        if (!isUp || app->process().state() != QProcess::NotRunning)
            return;
        isUp = false;
        ++endsByItself;
        const bool isCrash = app->process().exitStatus() == QProcess::CrashExit;
        const int code = app->process().exitCode();
        expectAWholeEnd(
            isCrash || code != 0
                ? QString("%1 %2").arg(isCrash ? "died of signal" : "exited with", QString::number(code))
                : QString());
    }

    /// A program that hangs is as good as dead.
    void expectAnswers()
    {
        if (!isUp || !pinger)
            return;
        const std::chrono::milliseconds silence = pinger->silence();
        longestSilence = std::max(longestSilence, silence);
        if (silence < answeringPatience || app->process().state() == QProcess::NotRunning)
            return;
        ADD_FAILURE() << "the program has taken no event for " << silence.count() / 1000 << " s after action "
                      << actions << ":\n"
                      << log().toStdString();
    }

    /// `fault` says what went wrong already, if anything did.
    void expectAWholeEnd(QString fault = {})
    {
        const QString said = log();
        for (const QString& mark : faultMarks) {
            if (fault.isEmpty() && said.contains(mark))
                fault = "said " + mark;
        }
        EXPECT_TRUE(fault.isEmpty()) << "the program " << fault.toStdString() << " after action " << actions
                                     << ":\n"
                                     << said.toStdString();
        // The launch is saved before the notice is asked for.
        kept->expectKept(noticesAsked > 0);
    }

private:
    /// Where the topmost control whose name matches `pattern` shows, once it stands still.
    std::optional<QPoint> placeOf(const QString& pattern)
    {
        constexpr int glances = 10;
        constexpr int glanceMilliseconds = 100;
        const QRegularExpression name(pattern);
        std::optional<QRect> before;
        for (int glance = 0; glance < glances; ++glance) {
            const QList<support::ScreenReader::Control> controls = reader.controls();
            const auto topmost = std::find_if(controls.rbegin(), controls.rend(), [&](const auto& control) {
                return control.name.contains(name);
            });
            const std::optional<QRect> now =
                topmost == controls.rend() ? std::nullopt : std::optional(topmost->place);
            // The reader speaks of points.
            if (now && now == before && window.contains(now->center() * display.pixelsAPoint))
                return now->center() * display.pixelsAPoint;
            before = now;
            QTest::qWait(glanceMilliseconds);
        }
        return std::nullopt;
    }

    QPoint somewhere()
    {
        if (isRead && below(10) > 0) {
            QList<support::ScreenReader::Control> controls = reader.controls();
            // The reader speaks of points.
            const auto centre = [&](const auto& control) {
                return control.place.center() * display.pixelsAPoint;
            };
            controls.removeIf([&](const auto& control) { return !window.contains(centre(control)); });
            if (!controls.isEmpty())
                return centre(controls[below(controls.size())]);
        }
        return window.topLeft() + QPoint(below(window.width()), below(window.height()));
    }

    void drag()
    {
        const QPoint from = somewhere();
        const QPoint by = oneOf<QPoint>({{0, 0}, {-150, 0}, {150, 0}, {0, -200}, {0, 200}, {60, 60}});
        constexpr int steps = 4;
        desktop->press(from);
        QTest::qWait(oneOf<int>({0, 400}));
        for (int step = 1; step <= steps; ++step) {
            const QPoint to = from + by * step / steps;
            desktop->moveTo({std::clamp(to.x(), window.left(), window.right()),
                             std::clamp(to.y(), window.top(), window.bottom())});
            QTest::qWait(16);
        }
        if (below(8) == 0)
            desktop->pressKey("Escape");
        desktop->release();
    }

    QString logPath() const { return app->dataFolder() + "/../said.log"; }
    QString log() const { return QString::fromUtf8(support::readFile(logPath())); }

    void watch(httplib::Server& http)
    {
        http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            noticesAsked += request.path.ends_with(".xml");
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }

protected:
    /// How the window shows the screen.
    enum class Scene { unscaled, scaled, scaledOnScaledPixels };

    /// Made anew for a display of another size.
    std::optional<support::Desktop> desktop;
    support::SoundRoom room;
    support::ScreenReader reader;
    QTemporaryDir silentRuntime;
    std::atomic<int> noticesAsked = 0;
    support::LocalServer server{support::serverFolder(), std::bind_front(&RealUse::watch, this)};
    std::optional<support::RealApp> app;
    std::optional<KeptStore> kept;
    Language language;
    Display display;
    QRect window;
    Scene scene = Scene::unscaled;
    std::optional<support::Pinger> pinger;
    /// Whether the program is running as far as this test knows.
    bool isUp = false;
    bool hasSound = false;
    bool isRead = false;
    int startsHere = 0;

    int starts = 0, actions = 0, kills = 0, endsByItself = 0, quits = 0, startsWithSound = 0;
    std::map<Scene, int> startsOn, actionsOn;
    std::chrono::milliseconds longestSilence{};
    QSet<QString> seenLanguages, seenScreens, seenDisplays;
};

TEST_P(RealUse, NeitherCrashesNorLosesWhatWasSaved)
{
    SCOPED_TRACE(
        QString("SORVANE_FAULT_SEED=%1 makes this share's choices again").arg(seedOfThisRun()).toStdString());
    const int wholeUse = shareOf(400, 16'000);
    while (actions < wholeUse && !HasFailure()) {
        launch();
        while (isUp && actions < wholeUse && !HasFailure()) {
            act();
            expectNoCrash();
            expectAnswers();
        }
        if (isUp)
            cut();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RealUse, testing::Range(0U, shares));

} // namespace
} // namespace faults
