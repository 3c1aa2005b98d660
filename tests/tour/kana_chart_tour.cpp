/*
 * Pictures the kana chart first for a new learner and then for one well under way, whose progress
 * is stored in between. After that come a row that cannot finish loading and, where the app has no
 * lessons, the menu and the exit question.
 */
#include "shell/startup/mother_language.h"
#include "support/chart_progress.h"
#include "tour/tour.h"

namespace tour {

TEST_P(Tour, KanaRoad)
{
    // With lessons the chart lies behind the first tile of the home page; without them the app
    // starts on it.
    const auto openChart = [this] {
        begin();
        if (hasLessons())
            learner.tap("tile0");
        learner.settle();
    };
    const auto back = [this] {
        learner.pressBack();
        learner.settle();
    };
    openChart();
    shootAtRest("road-new");
    learner.open("step0");
    shootAtRest("road-first-tip");
    back();
    learner.open("step2");
    shootAtRest("road-locked-tip");
    back();
    learner.open("part0/mascot");
    shootAtRest("road-task");
    back();
    // The item returned is not used. The call is made for its effect on what the screen shows,
    // hence the wait before the picture.
    learner.find("part1/upDown");
    learner.settle();
    shootAtRest("road-skip");

    const kana_chart::Chart chart = support::chartAt(shell::contentFolderOf(language()), 24);
    chart[0]->ac.last()->level = 1;
    chart[1]->ac.last()->level = 2;
    // The key begins with the language. The app has to begin again to pick up the stored chart,
    // which is why `openChart` is called a second time.
    keep(language() + "kanaAc", chart);
    openChart();
    shootAtRest("road-finished-part");
    learner.open("step3");
    shootAtRest("road-row-tip");
    back();
    learner.open("part1/edward");
    shootAtRest("road-test-tip");
    back();
    learner.find("step24");
    learner.settle();
    shootAtRest("road-under-way");
    learner.find("roadEnd");
    learner.settle();
    shootAtRest("road-end");

    // With these two files hidden, the row opened next stays at its loading notice, which is
    // pictured and then closed by hand.
    device.files.hide(shell::Config::xmlAdress + "kana/227.xml");
    device.files.hide(shell::Config::xmlAdress + "kana/228.xml");
    learner.open("step3");
    learner.open("doubleBtnOne");
    shootAtRest("road-loading");
    learner.open("loading/close");
    back();

    if (hasLessons())
        return;
    learner.open("slid");
    shootAtRest("kana-only-menu");
    back();
    // The first step back closes the menu, and this one asks whether to leave the app.
    back();
    shootAtRest("kana-only-exit");
}

} // namespace tour
