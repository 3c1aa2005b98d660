/*
 * Pictures the study pages, the match game and the basics pages. Each tour puts its page straight
 * on the screen with data from real files or samples, instead of walking there. The game takes its
 * deal from the ControlGame singleton, so that has to be filled before the game is shown or played
 * again.
 */
#include "kana_study/basics/custom_ui.h"
#include "kana_study/game/control_game.h"
#include "kana_study/game/kana_game.h"
#include "kana_study/study/learn_kana.h"
#include "kana_study/words/more_phonetic_group.h"
#include "support/kana_files.h"
#include "support/match_game.h"
#include "support/page_samples.h"
#include "tour/tour.h"

namespace tour {

using namespace kana_study;
using namespace support;

TEST_P(Tour, KanaStudy)
{
    begin();
    // The last page stays on screen, so the steps after the loop work on row 225.
    for (const int row : {234, 425, 225}) {
        show<LearnKana>(QString::number(row), kana_files::row(row), [] { return false; });
        shootAtRest(QString("study-%1").arg(row));
    }
    // The strokes are drawn to their end, and the recording goes on.
    learner.tap("leftGroup");
    comeToRest();
    learner.tap("recordBtn");
    // The picture belongs in the middle of the recording, so it is taken after a fixed 320 ms and
    // not at rest.
    learner.wait(320ms);
    shoot("study-strokes-recording");
    learner.tap("word2/moreBtn");
    shootAtRest("study-words");

    auto& overlay = show<MorePhoneticGroup>();
    overlay.setData(*kana_files::row(425)[0]->wordAc, 1);
    overlay.setVisible(true);
    shootAtRest("study-word-overlay");
}

TEST_P(Tour, MatchGame)
{
    begin();
    // A reference into the singleton: assigning to `deal` further down changes what the game deals
    // after `playAgain`.
    records::KanaList& deal = ControlGame::getInstance().localAc;
    deal = kana_files::row(225);
    ControlGame::getInstance().localRecordStr = "kanaGame0score";
    show<KanaGame>();
    shoot("game-rules");
    match_game::start(learner);
    shoot("game-small");
    match_game::makeWrongMatch(learner);
    learner.settle();
    shoot("game-tip");
    // Closes the tip that the wrong match brought up, so that the board can be played again.
    learner.pressBack();
    match_game::lose(learner);
    learner.settle();
    shoot("game-lost");

    // Four rows joined make a larger deal than the single row before, for the picture of the full
    // board.
    deal = kana_files::row(425) + kana_files::row(426) + kana_files::row(427) + kana_files::row(228);
    learner.tap("playAgain");
    const auto tiles = match_game::tilesByKana(learner);
    // Takes all tiles of the first kana and two of the second, which leaves a match half made. The
    // later tap on a tile of the third kana makes it a wrong one.
    for (QQuickItem* tile : tiles[0] + tiles[1].first(2))
        learner.tap(*tile);
    learner.settle();
    shoot("game-full");
    learner.tap(*tiles[2][0]);
    learner.settle();
    shoot("game-tip-plain");
    learner.pressBack();
    match_game::lose(learner);
    learner.tap("playAgain");
    match_game::win(learner, 42s);
    learner.settle();
    shoot("game-won");
}

TEST_P(Tour, BasicsPages)
{
    begin();
    const bool hasBasics = QStringList{"cn", "trcn", "en", "fr"}.contains(language());
    // In other languages the condition fails at once and no numbered page is shown, while the
    // sample page below is pictured in all of them.
    for (int number = 1; hasBasics && number <= 3; ++number) {
        const auto page = kana_files::basicsPage(number);
        show<CustomUI>(PageKind::Culture, page.uiArray, page.msArray);
        // Scrolls down by the height of the view, so the third picture shows the second screenful
        // of its page.
        if (number == 3)
            learner.find("uiScroller").setProperty("contentY", learner.find("uiScroller").height());
        shoot(QString("basics-%1").arg(number));
    }

    using namespace page_samples;
    const records::BasicsList words{line("あさ", "asa", "a"),
                                    line("<font color='#ff0000'>い</font>ぬ", "inu")};
    // The slides stand in the order of the elements that use them: those of the table, then the
    // verb, then the words. Changing one list without the other would pair an element with the
    // wrong slide.
    show<CustomUI>(PageKind::PhoneticUi,
                   records::PageElements{{"table", table()},
                                         {"verbs", ""},
                                         {"txtTitleSmall", "Words"},
                                         {"txtTip", "These two are silent."},
                                         {"wordNoSound", ""},
                                         {"img", "Asset/jpWrite/1-1.jpg"}},
                   tableSlides() << verbSlide() << words);
    learner.tap(*learner.findAll("table/cell")[4]);
    // The button is looked for first because a tap needs it on the screen, and it may not be
    // there.
    if (learner.sees("audio/btn"))
        learner.tap("audio/btn");
    learner.wait(400ms);
    shoot("basics-tables");
    // The picture block lies further along the page; the lookup is made for what it brings on the
    // screen, as its result is dropped.
    learner.find("pagePicture");
    shoot("basics-other-blocks");
}

} // namespace tour
