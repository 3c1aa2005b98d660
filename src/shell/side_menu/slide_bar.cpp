/*
 * Slides a drawer in from the right edge over a mask, and ties its four switches to the settings.
 * Requests to open or close meet in moveTo(), which hands those it accepts to slideIn() or
 * slideOut(). The listeners set up in hearSwitches() write each switch's state to Config, and
 * keepSwitch() also saves and announces two of them.
 */
#include "shell/side_menu/slide_bar.h"

#include "shell/config.h"
#include "shell/custom_event.h"
#include "toolkit/display/stage.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr auto openingTime = 280ms;
constexpr auto closingTime = 220ms;
constexpr qreal drawerWidthDp = 340;

} // namespace

SlideBar::SlideBar(toolkit::View* host, const SideMenuLinks& links)
    : Panel(host)
    , m_move1(&m_slideBar, "x", openingTime)
    , m_move2(&m_slideBar, "x", closingTime, QEasingCurve::InCubic)
    , m_maskFade(&m_maskRect, "alpha", openingTime)
    , m_localLoop(this, Config::isLoopLocal)
    , m_allLoop(this, Config::isLoopAll)
    , m_lmControl(this, Config::isShowLM)
    , m_backMusic(this, Config::isOpenMusic)
    , m_messageGroup(links.makeFavourites(this))
    , m_langueView(this, links.motherLanguageChanged)
{
    // The closed place, just past the right edge. With a screen width of 1000 and a dp of 1, the
    // drawer rests at 1000 and opens to 660.
    m_slideBar.setX(Config::screenWidth());
    changeVisible();
    hearSwitches();
    m_feeBack.addEventListener(FeedBackGroup::OPEN_USE_QUESTION_EVENT, this,
                               [this] { showText(PrivateGroup::Kind::UseQuestion); });

    // The favourites must not play on when the view leaves, or when a lesson that has arrived covers it.
    for (const auto signal : {&Panel::removed, &Panel::enabledChanged})
        connect(host, signal, this, [this] { m_messageGroup->setVisible(false); });
}

void SlideBar::clickMove()
{
    moveTo(m_hasMove ? Direction::Right : Direction::Left);
}

void SlideBar::moveTo(Direction direction)
{
    const bool opens = direction == Direction::Left;
    // The last test drops a request for the state already reached: a Right on a closed menu has
    // opens false and m_hasMove false, so no closing runs.
    if (!isCanMove() || isMoving() || opens == m_hasMove)
        return;
    m_hasMove = opens;
    opens ? slideIn() : slideOut();
}

void SlideBar::swipe(int offset)
{
    if (offset > 0)
        close();
}

void SlideBar::changeVisible()
{
    const bool hasAllRows = QStringList{"cn", "trcn", "en", "fr"}.contains(Config::localLanguage);
    assign(m_hasLessonRows, hasAllRows);
    assign(m_hasPrGroup, m_hasPrGroup && hasAllRows);
}

void SlideBar::cleanEvent()
{
    for (CustomSlideButton* button : switches()) {
        button->removeEventListeners(this);
        button->cleanEvent();
    }
}

qreal SlideBar::drawerWidth() const
{
    return drawerWidthDp * toolkit::Stage::dp();
}

bool SlideBar::isCanMove()
{
    return std::ranges::none_of(switches(), &CustomSlideButton::isPressed);
}

void SlideBar::slideIn()
{
    // Another view's menu may have changed the settings since this one was last open.
    using enum CustomSlideButton::State;
    // Both are read before either switch is set, because the listeners in hearSwitches() write
    // these settings and one switch could change the value still to be read for the other.
    const auto [local, all] = std::pair(Config::isLoopLocal, Config::isLoopAll);
    m_localLoop.setState(local ? On : Off);
    m_allLoop.setState(all ? On : Off);
    m_lmControl.setState(Config::isShowLM ? On : Off);
    m_backMusic.setState(Config::isOpenMusic ? On : Off);

    // slideOut() leaves the drawer transparent, not hidden, so the alpha has to come back on every
    // opening.
    m_slideBar.setAlpha(1);
    m_slideBar.setVisible(true);
    m_maskRect.setVisible(true);
    m_maskFade.play(0, 1);
    m_move1.playTo(Config::screenWidth() - drawerWidth());
}

void SlideBar::slideOut()
{
    // The mask keeps taking taps until the drawer is out.
    m_maskRect.setAlpha(0);
    // moveTo() refuses an opening while this effect plays, so the callback does not hide the mask
    // of a reopened menu.
    m_move2.playTo(Config::screenWidth(), [this] {
        m_maskRect.setVisible(false);
        m_slideBar.setAlpha(0);
    });
}

void SlideBar::hearSwitches()
{
    const auto onChange = [this](CustomSlideButton& button, auto act) {
        button.addEventListener(CustomSlideButton::STS_ON, this, [act] { act(true); });
        button.addEventListener(CustomSlideButton::STS_OFF, this, [act] { act(false); });
    };
    // The two loops exclude each other: turning one on turns the other off. Turning one off leaves
    // the other alone, so both may be off. Neither is written to the store here.
    onChange(m_localLoop, [this](bool isOn) {
        Config::isLoopLocal = isOn;
        if (isOn)
            m_allLoop.setState(CustomSlideButton::State::Off);
    });
    onChange(m_allLoop, [this](bool isOn) {
        Config::isLoopAll = isOn;
        if (isOn)
            m_localLoop.setState(CustomSlideButton::State::Off);
    });
    onChange(m_lmControl, [this](bool isOn) {
        Config::isShowLM = isOn;
        // Needs the favourites to be in place, which the start-up sees to before it pushes the
        // first view.
        Config::likeAc.value()->refresh();
        keepSwitch(Config::Key::isShowLM, isOn, "lmControl");
    });
    onChange(m_backMusic, [this](bool isOn) {
        Config::isOpenMusic = isOn;
        keepSwitch(Config::Key::isOpenMusic, isOn, "backMusic");
    });
}

void SlideBar::keepSwitch(const QString& key, bool isOn, const QString& switchName)
{
    // The callers have already updated Config, and the save comes before the event, so listeners
    // find the new state in both places.
    Config::per().set(key, isOn);
    Config::per().save();

    CustomEvent event(CustomEvent::SLIDE_BAR_CLICK);
    event.slideBarClickWhat = switchName;
    dispatchEvent(event);
}

void SlideBar::showText(PrivateGroup::Kind kind)
{
    m_privateGroup.open(kind);
    m_privateGroup.setVisible(true);
}

} // namespace shell
