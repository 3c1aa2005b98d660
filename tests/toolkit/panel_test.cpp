/*
 * Checks events, timers, effects and removal on bare panels, then the look of a real dialog inside
 * the running app. The tests of timed work advance the device's clock by hand, so the state at a
 * given moment can be asserted exactly.
 */
#include "shell/widgets/exit_group.h"
#include "support/app_test.h"
#include "toolkit/panels/timer.h"

namespace toolkit {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using Panels = support::RuntimeTest;

TEST_F(Panels, OnlyMarkedEventsBubble)
{
    Panel host(nullptr);
    Panel child(&host);
    QList<EventDispatcher*> senders;
    host.addEventListener("tap", &host, [&](const Event& event) { senders.append(event.target); });

    // The plain tap stays with the child, so the one sender recorded comes from the bubbling tap.
    // Its target is still the child, although the host's listener hears it.
    child.dispatchEvent("tap");
    child.dispatchEvent("tap", Event::Bubbles);
    EXPECT_THAT(senders, ElementsAre(&child));
}

TEST_F(Panels, ListenersComeAndGoDuringADispatch)
{
    EventDispatcher sender;
    QObject first, removed, added;
    auto mortal = std::make_unique<QObject>();
    QStringList heard;
    sender.addEventListener("ping", &first, [&] { heard.append("replaced"); });
    // A second listener for the same event and the same object takes the place of the first, so
    // "replaced" is never heard.
    sender.addEventListener("ping", &first, [&] {
        heard.append("first");
        // The running listener removes itself and goes on using its captures below, so the
        // dispatch has to keep it alive until it returns.
        sender.removeEventListeners(&first);
        sender.removeEventListener("ping", &removed);
        sender.addEventListener("ping", &added, [&] { heard.append("added"); });
        mortal.reset();
    });
    sender.addEventListener("ping", &removed, [&] { heard.append("removed"); });
    sender.addEventListener("ping", mortal.get(), [&] { heard.append("destroyed"); });

    sender.dispatchEvent("ping");
    // Listeners removed, or whose object died, before their turn are skipped in this same
    // dispatch, while one added meanwhile waits for the next.
    EXPECT_THAT(heard, ElementsAre("first"));
    sender.dispatchEvent("ping");
    EXPECT_THAT(heard, ElementsAre("first", "added"));
}

TEST_F(Panels, TimersAndEffectsRunOnTheOneClock)
{
    Panel panel(nullptr);
    Timer timer(&panel);
    Effect fade(&panel, "alpha", 1000ms, QEasingCurve::Linear);
    int ticks = 0, ends = 0;
    timer.repeat(
        300ms, [&] { ++ticks; }, 3);
    fade.play(1, 0, [&] { ++ends; });

    // After 600 ms a 300 ms timer has ticked twice, and a linear fade from 1 to 0 over 1000 ms
    // stands at 1 - 0.6 = 0.4.
    device.clock.advance(600ms);
    EXPECT_EQ(ticks, 2);
    EXPECT_NEAR(panel.alpha(), 0.4, 0.02);
    // Ending early jumps to the final value. The handler must not run again when the clock later
    // passes the fade's full length.
    fade.end();
    EXPECT_EQ(panel.alpha(), 0);
    device.clock.advance(5s);
    // The 5.6 s would hold 18 ticks; the repeat count stops them at three.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(ends, 1);
}

TEST_F(Panels, ARemovedPanelFallsSilentAtOnceAndGoesLater)
{
    Panel host(nullptr);
    const QPointer panel = new Panel(&host);
    // Counts what must stay unheard: a timer in a panel inside the removed one, due at once, and a
    // listener that the removed panel has on its host.
    int noises = 0;
    (new Timer(new Panel(panel)))->start(0ms, [&] { ++noises; });
    host.addEventListener("news", panel.data(), [&] { ++noises; });
    // The panel is removed from within its own event, so it has to outlive the dispatch. It still
    // exists right afterwards and is gone once the clock has moved on.
    panel->addEventListener("closeEvent", &host, [&] { panel->remove(); });

    panel->dispatchEvent("closeEvent");
    host.dispatchEvent("news");
    EXPECT_TRUE(panel);
    device.clock.advance(1s);
    EXPECT_FALSE(panel);
    EXPECT_EQ(noises, 0);
}

using Looks = support::AppTest;

TEST_F(Looks, ALookIsMadeWhenShownAndMayEndItsOwnPanel)
{
    startIn("cn");
    const QPointer dialog = &show<shell::ExitGroup>();
    EXPECT_FALSE(learner.sees("exitGroup"));
    dialog->setVisible(true);
    const QPointer look = &learner.find("exitGroup");

    // From here on a change of visibility removes the dialog from inside its own signal.
    // Cancelling sets this off, and both the dialog and its look must be gone when `open` returns.
    QObject::connect(dialog, &Panel::visibleChanged, dialog, &Panel::remove);
    learner.open("cancel");
    EXPECT_FALSE(look);
    EXPECT_FALSE(dialog);

    navigator().popView();
    learner.settle();
    EXPECT_TRUE(learner.sees("tile0"));
}

} // namespace
} // namespace toolkit
