/*
 * Plays the matching game by tapping tiles and checks the deal, the matches, the tip after a wrong
 * pick, the stars, the best time and the sounds. KanaGame shows the game, while the shared
 * ControlGame holds the kana, the counters and the key of the best time, so the tests load the
 * engine before they open the panel. Helpers win, lose or make mistakes on the learner's behalf.
 * The outcome is then read from the engine, the scene, the speaker and the store.
 */
#include "kana_study/game/control_game.h"
#include "kana_study/game/kana_game.h"
#include "kana_study/study_test.h"
#include "support/match_game.h"

namespace kana_study {
namespace {

namespace match_game = support::match_game;

const QString bestTime = "kanaGame3score";
const QString music = "Asset/Game/Music/6.mp3";

class MatchGame : public StudyTest {
protected:
    static ControlGame& engine() { return ControlGame::getInstance(); }

    KanaGame& openIn(const QString& language, const QList<int>& rowFiles = {rows::a})
    {
        startIn(language);
        // The rows are appended in the given order before the panel opens. Tests of the tip rely
        // on this when they look up a kana by its index in localAc.
        for (const int row : rowFiles)
            engine().localAc += kana_files::row(row);
        engine().localRecordStr = bestTime;
        return open<KanaGame>();
    }
    KanaGame& playIn(const QString& language, const QList<int>& rowFiles = {rows::a})
    {
        KanaGame& game = openIn(language, rowFiles);
        match_game::start(learner);
        return game;
    }

    // Finds a tile by what it shows, since its place changes from deal to deal. It returns a
    // reference, so a face that is not on the board has to throw.
    QQuickItem& tile(const QString& face)
    {
        for (QQuickItem* each : learner.findAll("tile")) {
            if (each->property("accessibleName") == face)
                return *each;
        }
        throw std::runtime_error("No tile shows " + face.toStdString());
    }
    QQuickItem& partOf(const QString& face, const QString& part)
    {
        return *support::scene::itemsAt(&tile(face), part).first();
    }
    void pick(const QStringList& faces)
    {
        for (const QString& face : faces)
            learner.tap(tile(face));
    }
    QStringList board()
    {
        QStringList faces;
        for (const QQuickItem* each : learner.findAll("tile"))
            faces.append(each->property("accessibleName").toString());
        return faces;
    }
};

TEST(MatchGameRules, TimesAndStars)
{
    EXPECT_EQ(timeText(59), "00:59");
    EXPECT_EQ(timeText(61), "01:01");
    // Minutes are not carried over into hours: 6000 seconds are 100 minutes.
    EXPECT_EQ(timeText(6000), "100:00");

    // The index is the number of wrong matches. One and two both give starFour, three gives
    // starThree, and from six on the picture stays starEmpty.
    const QStringList stars{"star",    "starFour", "starFour",  "starThree",
                            "starTwo", "starOne",  "starEmpty", "starEmpty"};
    for (unsigned wrong = 0; wrong < stars.size(); ++wrong)
        EXPECT_EQ(starPicture(wrong), "Asset/Game/GamePicture/" + stars[wrong] + ".png");
}

TEST_F(MatchGame, TheRulesShowUntilTheLearnerSwitchesThemOff)
{
    openIn("cn");
    EXPECT_EQ(learner.textOf("rules"), Config::text("game.g"));
    EXPECT_THAT(heard(), IsEmpty());
    learner.tap("startBtn");
    // The row has five kana, and each lies on the board with three faces.
    EXPECT_EQ(board().size(), 15);
    EXPECT_THAT(heard(), ElementsAre(music));
    EXPECT_EQ(device.speaker.lastVolume, 0.5);

    openIn("cn");
    // This button starts the game as well, and the choice is kept: the next panel opens straight
    // on its tiles.
    learner.tap("neverShowAgain");
    EXPECT_TRUE(learner.sees("tile"));

    keep("isOpenMusic", false);
    openIn("cn");
    EXPECT_TRUE(learner.sees("tile"));
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(MatchGame, ThirteenKanaGiveThirtySixLargeTilesOnEveryScreenAndANewDealEachGame)
{
    using namespace support::screens;
    for (const QSize screen : {smallPhone, phone, tallPhone, tablet}) {
        device.system.about.screen = screen;
        // The rows hold 5, 5 and 3 kana. Twelve of the 13 are dealt, which makes 36 tiles.
        playIn("fr", {rows::a, rows::ka, rows::kya});
        EXPECT_THAT(match_game::tilesByKana(learner),
                    testing::AllOf(testing::SizeIs(12), testing::Each(testing::SizeIs(3))));
        EXPECT_THAT(learner.clippedTexts(), IsEmpty());
        for (const QQuickItem* each : learner.findAll("tile")) {
            EXPECT_TRUE(QRectF({}, screen).contains(support::scene::rectOf(each)));
            EXPECT_GE(std::min(each->width(), each->height()), 44);
        }
    }

    const QStringList first = board();
    match_game::win(learner);
    EXPECT_EQ(engine().rightNum(), 12);
    learner.tap("playAgain");
    EXPECT_EQ(match_game::tilesByKana(learner).size(), 12);
    // With 36 tiles and one kana left out, two deals that agree by chance are too unlikely to
    // matter.
    EXPECT_NE(board(), first);
}

TEST_F(MatchGame, ThreeFacesMatchInAnyOrderAndOnlyRomajiSpeaks)
{
    keep("isOpenMusic", false);
    playIn("cn");
    // Presses without letting go, so that the colour of a held tile can be read; the release then
    // completes the tap.
    learner.pressAt(support::scene::rectOf(&tile("a")).center());
    EXPECT_EQ(partOf("a", "labelTxt").property("color"), QColor(0xEF8754));
    learner.release();
    for (const char* face : {"a", "ア", "ア"}) {
        // Called for its wait of 20 ms; the result is not needed, because played collects what was
        // started.
        heard();
        pick({face});
    }
    heard();
    // The first press and the repeated tap on "a" both speak, the two taps on "ア" do not. A
    // repeated tap neither undoes the selection nor counts as a match.
    EXPECT_THAT(device.speaker.played, ElementsAre(soundOf("a"), soundOf("a")));
    EXPECT_EQ(engine().rightNum(), 0);

    pick({"あ"});
    // "あ" completes the three faces. The sound of a match is heard although the music is switched
    // off.
    EXPECT_THAT(heard(), ElementsAre("Asset/Game/Music/2.mp3"));
    // The first "あ" is already matched and must be ignored. Were it selected again, "い" after it
    // would count as wrong.
    pick({"あ", "い", "イ", "i"});
    EXPECT_EQ(engine().rightNum(), 2);
    EXPECT_EQ(engine().wrongNum(), 0);
}

TEST_F(MatchGame, AMatchedTileFadesOutWhateverComesDuringItsFade)
{
    playIn("cn");
    pick({"あ", "ア", "a"});
    learner.wait(300ms);
    pick({"い", "イ", "i"});
    learner.wait(300ms);
    // The tolerance means anything from 0.1 to 0.7: the first match is still fading when the next
    // picks come.
    EXPECT_THAT(partOf("あ", "face").opacity(), DoubleNear(0.4, 0.3));
    // These two do not belong together, so a tip opens. Closing it clears both selections, and the
    // "う" picked afterwards must be the one tile still selected at the end.
    pick({"う", "え"});
    learner.pressBack();
    pick({"う"});
    learner.settle();

    EXPECT_EQ(partOf("あ", "face").opacity(), 0);
    EXPECT_EQ(partOf("い", "face").opacity(), 0);
    EXPECT_EQ(partOf("え", "selectRect").opacity(), 0);
    EXPECT_EQ(partOf("う", "selectRect").opacity(), 1);
}

TEST_F(MatchGame, AWrongPickFlashesAndBlocksTheBoardWithATipOnTheFirstKana)
{
    KanaGame& game = playIn("cn");
    pick({"い", "ア"});
    // The tip explains the kana picked first, here "い" at index 1, not the one that was wrong.
    EXPECT_EQ(learner.textOf("explain"), engine().localAc[1]->lSub);
    EXPECT_EQ(game.wrongRect()->alpha(), 1);
    EXPECT_FALSE(learner.sees("tile"));
    learner.wait(550ms);
    EXPECT_EQ(game.wrongRect()->alpha(), 0);
    learner.tap("sureBtn");

    pick({"あ", "a", "え"});
    EXPECT_EQ(learner.textOf("explain"), engine().localAc[0]->lSub);
    // A tap outside the button closes the tip too, and the black label shows that the selection is
    // gone.
    learner.tapAt({20, 800});
    EXPECT_EQ(partOf("あ", "labelTxt").property("color"), QColor(Qt::black));
    // A kana that was part of a wrong pick can still be matched.
    pick({"あ", "a", "ア"});
    EXPECT_EQ(engine().rightNum(), 1);
    EXPECT_EQ(engine().wrongNum(), 2);
}

TEST_F(MatchGame, TheTipIsAPictureInEnglishAndTheFacesWhereThereIsNone)
{
    playIn("en", {rows::a, rows::kya});
    pick({"a", "い"});
    EXPECT_EQ(pictureOn("explainImg"), "a");
    EXPECT_FALSE(learner.sees("explain"));
    learner.pressBack();

    pick({"kya", "い"});
    // No picture exists for this kana, so its three faces are joined with asterisks instead.
    EXPECT_EQ(learner.textOf("explain"), "きゃ*キャ*kya");
    EXPECT_FALSE(learner.sees("explainImg"));
}

TEST_F(MatchGame, FlawlessGamesKeepTheBestTime)
{
    // A stored zero counts as no best time, so the first flawless win unlocks the next level
    // instead of announcing a record.
    keep(bestTime, 0U);
    openIn("cn");
    // Time spent on the rules must not count: the first game still reports 01:05.
    learner.wait(30s);
    // The games build on each other. An equal time of 65 seconds is no record, 70 leaves the
    // stored 65 alone, and 64 replaces it.
    const struct {
        std::chrono::seconds time;
        QString message;
        unsigned best;
    } games[]{{65s, "闯关成功,成功解锁下一关\n耗时:01:05", 65},
              {65s, "耗时:01:05", 65},
              {70s, "耗时:01:10", 65},
              {64s, "新纪录:01:04", 64}};

    for (const auto& game : games) {
        match_game::win(learner, game.time);
        EXPECT_EQ(learner.textOf("resultLabel"), game.message);
        EXPECT_EQ(pictureOn("resultImg"), "star");
        EXPECT_EQ(saved<unsigned>(bestTime), game.best);
        EXPECT_THAT(heard(), ElementsAre("Asset/Game/Music/finish.mp3"));
        learner.tap("playAgain");
    }
}

TEST_F(MatchGame, AFlawlessGameUnlocksAlsoWhenAnotherLanguageHasSetTheBestTime)
{
    openIn("cn");
    match_game::win(learner, 5s);
    KanaGame& game = openIn("fr");
    match_game::win(learner, 9s);
    // Nine seconds do not beat the five set in Chinese, so the plain time is shown, yet the win
    // unlocks.
    EXPECT_EQ(learner.textOf("resultLabel"), Config::text("game.b") + "00:09");
    EXPECT_TRUE(engine().isUnlock);

    learner.tap("playAgain");
    match_game::lose(learner);
    learner.tap("continueLearn");
    EXPECT_EQ(closeRequests, 1);
    // Neither a lost game nor the request to close takes the unlocking back; backClean() does.
    EXPECT_TRUE(engine().isUnlock);
    game.backClean();
    EXPECT_FALSE(engine().isUnlock);
}

TEST_F(MatchGame, AGameWithWrongMatchesCostsStarsAndKeepsNothing)
{
    openIn("cn");
    match_game::play(learner, 3);
    EXPECT_EQ(learner.textOf("resultLabel"), Config::text("game.d"));
    EXPECT_EQ(pictureOn("resultImg"), "starThree");
    EXPECT_THAT(heard(), ElementsAre("Asset/Game/Music/normal.mp3"));
    EXPECT_FALSE(engine().isUnlock);
    EXPECT_FALSE(saved<unsigned>(bestTime));

    learner.tap("playAgain");
    match_game::win(learner);
    // Unlocking needs a game without mistakes, so this also shows that playAgain clears the three
    // wrong matches.
    EXPECT_TRUE(engine().isUnlock);
}

TEST_F(MatchGame, BackClosesTheTipFirstAndLeavingStopsTheMusic)
{
    KanaGame& game = openIn("cn");
    learner.pressBack();
    learner.tap("close");
    EXPECT_EQ(closeRequests, 2);

    match_game::start(learner);
    match_game::makeWrongMatch(learner);
    learner.pressBack();
    EXPECT_FALSE(learner.sees("wrongBack"));
    // Back was used up by closing the tip. With just a tile selected, as below, it asks to close
    // the panel again.
    EXPECT_EQ(closeRequests, 2);
    pick({"お"});
    learner.pressBack();
    EXPECT_EQ(closeRequests, 3);

    game.backClean();
    game.remove();
    learner.settle();
    EXPECT_THAT(heard(), IsEmpty());
    // Opened without loading the engine again: the kana must outlast backClean(), while the wrong
    // match from before must not be carried over.
    open<KanaGame>();
    match_game::win(learner);
    EXPECT_EQ(engine().wrongNum(), 0);
}

} // namespace
} // namespace kana_study
