/*
 * Works the side menu as a learner does: opening and closing it, its switches, the language
 * chooser and the agreement that comes before everything else. The tests compare what is on the
 * screen with the state in Config, and restart the app to tell what is stored from what lasts for
 * one run. Many steps act while something is still moving, so a tap and an open, which settles,
 * are not interchangeable here.
 */
#include "shell/custom_event.h"
#include "shell/home/sorvane_janpanese_view.h"
#include "support/app_test.h"

#include <QAccessible>

namespace shell {
namespace {

using testing::ElementsAre;

class SideMenu : public support::AppTest {
protected:
    SlideBar& menu() { return *view<SorvaneJanpaneseView>().slideBar(); }
    void back()
    {
        learner.pressBack();
        learner.settle();
    }
    void choose(int row)
    {
        learner.tap("langueBtn");
        learner.tap("language" + QString::number(row));
        learner.open("sureBtn");
    }
};

TEST_F(SideMenu, OpensOnceAndClosesByMaskSwipeAndBackKey)
{
    startIn("cn");
    learner.tap("menu");
    // Back is pressed while the menu is still sliding in and must not close it.
    back();
    EXPECT_TRUE(learner.sees("slideBar"));

    learner.tapAt({10, 400});
    learner.settle();
    EXPECT_FALSE(learner.sees("slideBar"));

    learner.open("menu");
    learner.drag("langueBtn", {120, 0});
    learner.settle();
    EXPECT_TRUE(learner.sees("tile1"));

    learner.open("menu");
    learner.tap("backQuestion");
    learner.tap("feeBack/useBtn");
    // Each back removes just the topmost layer, and the one beneath must then be visible. From the
    // bare home page it leads to the exit dialog.
    for (const QString layer : {"showGroup", "feeBack", "slideBar", "tile1"}) {
        EXPECT_TRUE(learner.sees(layer)) << layer;
        back();
    }
    EXPECT_TRUE(learner.sees("exitGroup"));
}

TEST_F(SideMenu, SwitchesFollowTapsAndDragsAndOnlyTwoAreKept)
{
    startIn("cn");
    QStringList announced;
    menu().addEventListener<CustomEvent>(
        CustomEvent::SLIDE_BAR_CLICK, &learner,
        [&](const CustomEvent& event) { announced += event.slideBarClickWhat; });
    learner.open("menu");
    learner.tap("localLoop");
    learner.drag("allLoop", {60, 0});
    // The two loops exclude each other: dragging the second on has turned the first off.
    EXPECT_FALSE(Config::isLoopLocal);
    EXPECT_TRUE(Config::isLoopAll);

    learner.press("lmControl");
    learner.moveBy({-8, 0});
    // Back comes in the middle of a short drag. The switch keeps its value and the menu stays
    // open, as the next steps use it without opening it again.
    back();
    learner.release();
    EXPECT_TRUE(Config::isShowLM.value());
    EXPECT_TRUE(menu().hasMove());

    learner.drag("lmControl", {-30, 0});
    learner.tap("backMusic");
    // Neither the loop switches nor the broken-off drag have been announced.
    EXPECT_THAT(announced, ElementsAre("lmControl", "backMusic"));

    restart();
    // The loop is forgotten by a restart, while the other two switches stay off.
    EXPECT_FALSE(Config::isLoopAll);
    EXPECT_FALSE(menu().lmControl()->isOn());
    EXPECT_FALSE(Config::isOpenMusic.value());
}

TEST_F(SideMenu, AScreenReaderCanWorkTheControlsThatActOnAPress)
{
    startIn("cn");
    // The order matters, as the later controls are reached by way of the earlier ones.
    for (const QString control : {"menu", "localLoop", "collectFile", "messageGroup/close"}) {
        QAccessible::queryAccessibleInterface(&learner.find(control))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        learner.settle();
    }
    EXPECT_TRUE(Config::isLoopLocal);
    EXPECT_TRUE(learner.sees("collectFile"));
}

TEST_F(SideMenu, TextsListAndRowsFollowTheChosenLanguage)
{
    startIn("cn");
    learner.open("menu");
    learner.tap("langueBtn");
    learner.tap("language4");
    // Touching a row already shows its language, but leaving by back keeps the old one.
    EXPECT_TRUE(learner.reads("Veuillez choisir votre langue maternelle"));
    back();
    EXPECT_EQ(Config::localLanguage, "cn");

    choose(3);
    EXPECT_TRUE(learner.reads("모국어"));
    // The lmControl switch is missing in Korean and returns with English.
    EXPECT_FALSE(learner.sees("lmControl"));
    choose(2);
    EXPECT_TRUE(learner.sees("lmControl"));
    EXPECT_FALSE(learner.sees("prGroup"));
    back();
    EXPECT_TRUE(learner.reads("Lesson 1"));
    EXPECT_TRUE(learner.reads("Japanese course"));
    EXPECT_EQ(saved<QString>("localLangue"), "en");
}

TEST_F(SideMenu, TheAgreementIsAskedUntilItIsAcceptedAndComesBeforeTheChooser)
{
    device.system.about.language = "en";
    start();
    EXPECT_FALSE(learner.sees("language0"));
    learner.open("useBtn");
    EXPECT_TRUE(learner.textOf("showGroup").contains("用户协议"));
    back();
    // The first back closes the text. The second must not get past the prompt, whose other button
    // is used next.
    back();
    learner.open("privateBtn");
    EXPECT_TRUE(learner.textOf("showGroup").contains("隐私政策"));
    learner.tap("close");
    // The path names the prompt because the language chooser has a sureBtn as well.
    learner.tap("agreementPrompt/sureBtn");
    EXPECT_TRUE(learner.sees("language0"));
    restart();
    EXPECT_TRUE(learner.sees("tile0"));

    // Without this entry the agreement counts as not accepted and is asked for again.
    device.storeFile.entries.remove("hasSure");
    restart();
    learner.tap("cancelBtn");
    EXPECT_TRUE(device.system.hasEnded);
    restart();
    // A refusal is not remembered as an answer, so the next start asks once more.
    EXPECT_TRUE(learner.sees("agreementPrompt"));
}

} // namespace
} // namespace shell
