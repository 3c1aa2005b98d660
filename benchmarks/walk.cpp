/*
 * Plays a fixed tour through the app by tapping named controls and pressing back, and reports the
 * screens it opens and closes to a callback. The tours share one learner, and every step presumes
 * the screen that the step before it left, so steps cannot be moved or dropped alone. Opening taps
 * a control and then waits for a sign of the new screen; closing presses back. A sign that stays
 * away past the real-time limit ends the whole walk with an exception.
 */
#include "benchmarks/walk.h"

#include "support/examinee.h"
#include "support/match_game.h"

#include <QDeadlineTimer>

namespace bench {
namespace {

using namespace std::chrono_literals;
using support::Learner;

constexpr auto slideTime = 500ms;
/// The chart's activities come from behind a cover.
constexpr auto revealTime = 1200ms;
// The limit holds for one wait, not for the walk: each late screen gets a fresh ten seconds.
constexpr int realPatienceMilliseconds = 10'000;

/// Each part of the walk begins and ends on the home list.
class Walk {
public:
    // Both references are kept, so the learner and the callback must outlive the walk.
    Walk(Learner& learner, const Arrival& arrived)
        : m_learner(learner)
        , m_arrived(arrived)
    {
    }

    void menu()
    {
        open("menu", "menu", "langueBtn");
        open("languages", "langueBtn", "language0");
        back("languages");
        open("feedback", "backQuestion", "submit");
        back("feedback");
        open("agreement", "useLabel", "showGroup/close");
        back("agreement");
        open("favourites", "collectFile", "messageGroup");
        // Favourites is closed by its own button, so the wait and the report that back() would
        // make are spelled out here.
        m_learner.tap("messageGroup/close");
        m_learner.wait(slideTime);
        m_arrived("favourites closed");
        backTo("menu", "tile0");
        // On the home list, back brings up the exit prompt, so backTo() must have reached the list
        // first.
        m_learner.pressBack();
        arrive("exit", "exitGroup/cancel");
        backTo("exit", "tile0");
    }

    void chart()
    {
        open("chart", "tile0", "chartBar");
        open("step tip", "step0", "singleBtnOne");
        open("basics page", "singleBtnOne", "customUI/close", revealTime);
        back("basics page");
        back("step tip");

        open("row tip", "step9", "doubleBtnOne");
        study();
        back("row tip");

        open("row tip", "step23", "doubleBtnTwo");
        open("game", "doubleBtnTwo", "kanaGame/close", revealTime);
        // From the tap that deals the board to the result.
        support::match_game::win(m_learner, 0s);
        // No tap leads here: the result follows the won game, so its sign is simply awaited.
        arrive("game played", "continueLearn");
        open("game closed", "continueLearn", "doubleBtnTwo");
        back("row tip");

        open("test tip", "step20", "doubleBtnTwo");
        open("chapter test", "doubleBtnTwo", "examGroup/close", revealTime);
        open("leave tip", "examGroup/close", "leaveGroup/leave");
        open("chapter test closed", "leaveGroup/leave", "doubleBtnTwo");
        back("test tip");

        open("challenge", "step30", "breakTip/leave", revealTime);
        open("challenge closed", "breakTip/leave", "step30");
        backTo("chart", "tile0");
    }

    void lesson()
    {
        open("lesson", "tile1", "tabBar/learn");
        open("lesson panel", "keyBtn", "messageGroup");
        open("lesson words", "sub", "likeList/row1");
        open("lesson notes", "key", "classMessage");
        // Words and notes were opened without a back between them, and this one press is reported
        // under the panel's name alone.
        back("lesson panel");
        open("video", "video", "videoUi");
        // The videoUi sign can be there while the film still loads. This waits until no
        // busyLoading is left, and the callback then hears "video" a second time.
        waitReally("video", [this] { return m_learner.findAll("busyLoading").isEmpty(); });
        arrive("video", "videoUi");
        back("video");
        open("exercises", "tabBar/list", "examTitle");
        open("recorder", "tabBar/record", "recordBtn");
        backTo("lesson", "tile0");
    }

private:
    void study()
    {
        open("study", "doubleBtnOne", "kana0", revealTime);
        open("word", "word1", "morePhonetic/leftBtn");
        back("word");
        open("choice test", "examOne", "examGroup/close", revealTime);
        // The number of questions is not known here, so the result's own sign ends the loop. The
        // last arrive() of a round waits for examGroup, which stands for either outcome, and the
        // condition then tells them apart.
        for (support::Examinee examinee(m_learner); !m_learner.sees("celebrateGroup/showStr");) {
            examinee.answerRightly();
            arrive("verdict", "resultGroup/sureBtn");
            examinee.carryOn();
            arrive("next question or result", "examGroup");
        }
        back("choice test");
        open("writing test", "examTwo", "handWriteArea", revealTime);
        back("writing test");
        back("study");
    }

    void open(const QString& screen, const QString& control, const QString& sign,
              support::Duration time = slideTime)
    {
        m_learner.tap(control);
        arrive(screen, sign, time);
    }
    /// Something called `sign` shows that the screen is there.
    void arrive(const QString& screen, const QString& sign, support::Duration time = slideTime)
    {
        m_learner.wait(time);
        // A sign that was missing after the first wait means that the screen came late, so it gets
        // its full opening time again before the next tap.
        if (!m_learner.sees(sign)) {
            waitReally(screen, [&] { return m_learner.sees(sign); });
            m_learner.wait(time);
        }
        m_arrived(screen);
    }

    void back(const QString& screen)
    {
        m_learner.pressBack();
        m_learner.wait(slideTime);
        m_arrived(screen + " closed");
    }
    void backTo(const QString& screen, const QString& sign)
    {
        // Stops as soon as the sign is seen: no press if it is already there, and two at most.
        for (int layers = 2; layers > 0 && !m_learner.sees(sign); --layers)
            back(screen);
        m_learner.find(sign);
    }

    /// Files and videos take real time, whatever the learner's pace.
    void waitReally(const QString& screen, const std::function<bool()>& condition)
    {
        // The deadline is set once, and is looked at after the condition has failed, so a screen
        // that comes during the last 100 ms still counts.
        for (const QDeadlineTimer limit(realPatienceMilliseconds); !condition(); m_learner.wait(100ms)) {
            if (limit.hasExpired())
                throw std::runtime_error("The walk did not come to " + screen.toStdString());
        }
    }

    Learner& m_learner;
    const Arrival& m_arrived;
};

} // namespace

void walkEveryScreen(Learner& learner, const Arrival& arrived)
{
    Walk walk(learner, arrived);
    walk.chart();
    walk.lesson();
    walk.menu();
}

} // namespace bench
