/*
 * Follows one lesson through player, side panel, exercises and recorder, and pictures each. On the
 * way the fake network is slowed and then cut to show a download that halts and fails. It does
 * nothing in languages without lessons.
 */
#include "lessons/screen/class_view.h"
#include "lessons/store/down_load.h"
#include "support/chip_tapping.h"
#include "tour/tour.h"

namespace tour {

using namespace std::chrono_literals;

TEST_P(Tour, Lessons)
{
    if (!hasLessons())
        return;
    begin();
    learner.open("tile1");
    learner.wait(2500ms);
    shoot("lesson-player");
    view<lessons::ClassView>().learn()->controlSub()->setVisible(true);
    shoot("lesson-subtitle-modes");
    learner.tap("cjBtn");
    learner.wait(2s);
    // Video and notes are optional in a lesson, so this and the check for `key` below skip the
    // pictures of what is not there.
    if (learner.sees("video")) {
        learner.open("video");
        shoot("lesson-video");
        learner.pressBack();
    }

    learner.tap("keyBtn");
    shoot("lesson-panel-favourites");
    learner.tap("sub");
    learner.tap("likeList/row1");
    shoot("lesson-panel-words");
    if (learner.sees("key")) {
        learner.tap("key");
        shoot("lesson-panel-notes");
    }
    learner.pressBack();

    for (int page = 0; page < 4; ++page) {
        // Each drag turns one page and has to settle before the next one starts.
        learner.drag("movePictureGroup", {-200, 0});
        learner.settle();
    }
    shoot("lesson-end");
    // The next lesson comes to a stop a third of the way, to be pictured there, and then fails.
    learner.tap("next");
    // Written as 1 / 3.0 because 1 / 3 would be integer division: it gives 0, and the wait would
    // end at once.
    learner.waitUntil([this] { return learner.find("progressRect").property("value").toReal() >= 1 / 3.0; });
    // With replies 40 s away the download stands still long enough to be pictured. The former
    // latency is kept and put back once the failure has been shown.
    const auto latency = std::exchange(device.http.latency, 40s);
    shootAtRest("lesson-download");
    device.http.isOnline = false;
    learner.waitFor("net");
    shootAtRest("lesson-download-failed");
    device.http.latency = latency;

    learner.open("tabBar/list");
    shoot("lesson-exercises");
    QStringList chips = chipsIn(learner, "arrayGroup");
    // Two chips alone make an answer that is judged wrong.
    tapChips(learner, "arrayGroup", chips.first(2));
    learner.open("sureBtn");
    shoot("lesson-exercise-wrong");
    // Confirming again leaves the judged exercise for the next, which is why the chips below come
    // from index 1.
    learner.open("sureBtn");
    // The right chips are read from the loaded lesson itself, so the tour does not depend on one
    // language's text.
    chips = exercises::exercisesOf(lessons::DownLoad::getInstance().lesson().allSubArray).at(1).listAc;
    tapChips(learner, "arrayGroup", chips);
    learner.open("sureBtn");
    shoot("lesson-exercise-right");
    learner.open("tabBar/record");
    shoot("lesson-recorder");
    for (int line = 0; line < 5; ++line)
        learner.tap("nextRecord");
    // The button stays down for two seconds and through the picture, so the release comes after
    // the shot.
    learner.press("recordBtn");
    learner.wait(2s);
    shoot("lesson-recording");
    learner.release();
    learner.tap("messageBtn");
    learner.wait(800ms);
    shoot("lesson-recorder-help");

    learner.open("menu");
    learner.tap("collectFile");
    learner.tap("sub");
    learner.tap("collect");
    shoot("menu-lines");

    // The network was cut for the failed download and has to be back before the app starts again
    // and opens another lesson.
    device.http.isOnline = true;
    restart();
    learner.scrollTo("homePageList", "tile33");
    learner.open("tile33");
    shoot("lesson-long-title");
}

} // namespace tour
