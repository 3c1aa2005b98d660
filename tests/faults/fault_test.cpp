/*
 * Moves a learner through the app by the names of its controls, and back out again. follow opens
 * one way of waysIn; expectAWayOut goes back until the exit question shows and leaves it open, so
 * a caller that wants to go on has to cancel it.
 */
#include "faults/fault_test.h"

#include "support/scene.h"

namespace faults {

const QList<QStringList> FaultTest::waysIn{
    {"menu"},
    {"menu", "backQuestion"},
    {"tile1"},
    {"tile1", "keyBtn", "sub"},
    {"tile1", "keyBtn", "key"},
    {"tile1", "video"},
    {"tile1", "tabBar/list"},
    {"tile2", "tabBar/record"},
    {"tile0"},
    {"tile0", "step0", "singleBtnOne"},
    {"tile0", "step1", "doubleBtnOne", "leftGroup"},
    {"tile0", "step1", "doubleBtnOne", "examOne"},
    {"tile0", "step2", "doubleBtnTwo", "startBtn"},
    {"tile0", "step6", "doubleBtnOne"},
    {"tile0", "step6", "doubleBtnTwo"},
    {"tile0", "step14", "goOn"},
};

void FaultTest::follow(const QStringList& way)
{
    // A name that is not seen is skipped without a failure, and the names after it are still
    // tried.
    for (const QString& name : way) {
        for (QQuickItem* control : learner.findAll(name))
            support::scene::scrollIntoView(control);
        if (learner.sees(name)) {
            learner.tap(name);
            learner.wait(3s);
        }
    }
}

void FaultTest::expectAWayOut()
{
    constexpr int mostLayers = 15;
    learner.settle();
    // An exit question that is already up says nothing about the layers beneath it, so it is
    // cancelled and must be reached again.
    if (learner.sees("exitGroup"))
        learner.tap("exitGroup/cancel");

    for (int layer = 0; layer < mostLayers && !learner.sees("exitGroup"); ++layer) {
        if (learner.sees("leave"))
            learner.tap("leave");
        else if (learner.sees("close"))
            learner.tap("close");
        else
            learner.pressBack();
        learner.settle();
    }
    ASSERT_TRUE(learner.sees("exitGroup")) << "the learner is stuck";
    EXPECT_THAT(device.speaker.playing(), testing::IsEmpty());
    EXPECT_FALSE(device.microphone.isOpen());
    EXPECT_FALSE(device.video.isOpen());
    EXPECT_EQ(device.system.awakeHolds, 0);
}

} // namespace faults
