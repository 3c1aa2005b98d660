/*
 * Pictures the menus and dialogs around the app in two tours that exclude each other: one returns
 * at once where there are lessons, the other where there are none. Both pass through the menu, the
 * language chooser and the feedback page, then step back to the exit question.
 */
#include "tour/tour.h"

namespace tour {

TEST_P(Tour, KanaOnlyShell)
{
    if (hasLessons())
        return;
    begin();
    learner.open("slid");
    shootAtRest("menu");
    learner.open("langueBtn");
    shootAtRest("language-chooser");
    learner.open("close");
    learner.open("backQuestion");
    shootAtRest("feedback");
    // One step back each for the feedback, the menu and the page beneath, where the last brings up
    // the exit question.
    for (int layer = 0; layer < 3; ++layer) {
        learner.pressBack();
        learner.settle();
    }
    shootAtRest("exit");
}

TEST_P(Tour, Shell)
{
    if (!hasLessons())
        return;
    // Served before the start, so that the update notice appears once the agreement is accepted.
    device.http.serve("GJp67.xml", R"(<xml><news isUpdate="1"/></xml>)");
    keep("localLangue", language());
    // With a language already stored as chosen, the start leads to the agreement, the first
    // picture.
    keep("hasSetLanguage", true);
    start();
    shoot("agreement");
    learner.open("privateBtn");
    shoot("agreement-text");
    learner.tap("close");
    learner.open("sureBtn");
    shoot("update-notice");
    learner.tap("close");
    shoot("home");
    learner.scrollTo("homePageList", "storeLabel");
    shoot("home-end");

    learner.open("menu");
    shoot("menu");
    learner.open("langueBtn");
    shoot("language-chooser");
    learner.pressBack();
    learner.open("backQuestion");
    shoot("feedback");
    learner.tap("questionStr");
    learner.type("ありがとう!");
    learner.open("submit");
    shoot("feedback-sent");
    for (int layer = 0; layer < 3; ++layer) {
        learner.pressBack();
        learner.settle();
    }
    shoot("exit");
}

} // namespace tour
