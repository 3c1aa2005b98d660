/*
 * Runs the feedback form: it restores the saved name and email, lifts the input box above the
 * keyboard and sends the question. Lifting goes through lift and meetKeyboard, and stopTyping
 * undoes it. Submitting, hiding and the Back key on a lifted box all use stopTyping, so the box
 * never stays up after them.
 */
#include "shell/side_menu/feed_back_group.h"

#include "shell/config.h"
#include "shell/native/ane_method.h"
#include "shell/notice/custom_advertise.h"
#include "shell/startup/app_data.h"
#include "toolkit/display/stage.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

const QString nameKey = "nameStr";
const QString emailKey = "emailStr";
constexpr int shortestQuestion = 3;
constexpr auto keyboardRiseTime = 500ms;
constexpr auto liftTime = 200ms;
constexpr qreal restingYDp = 64;
constexpr qreal boxHeightDp = 420;

qreal restingY()
{
    return restingYDp * toolkit::Stage::dp();
}

void tellOutcome(bool isSent)
{
    AneMethod::getInstance().showAndroidTips(isSent ? Config::text("feed.e") : Config::text("feed.i"));
}

} // namespace

FeedBackGroup::FeedBackGroup(QObject* host)
    : Panel(host, Hidden)
    , m_nameTxt(Config::per().read<QString>(nameKey).value_or(""))
    , m_email(Config::per().read<QString>(emailKey).value_or(""))
    , m_yUp(&m_typeGroup, "y", liftTime)
{
    m_typeGroup.setY(restingY());
}

void FeedBackGroup::setVisible(bool visible)
{
    if (visible) {
        assign(m_hasLinks, Config::localLanguage == "cn");
        // A question equal to the success notice is dropped when the form opens, and submit
        // refuses to send it.
        if (m_questionStr == Config::text("feed.e"))
            assign(m_questionStr, {});
    } else {
        stopTyping();
    }
    Panel::setVisible(visible);
}

void FeedBackGroup::backClean()
{
    m_isLifted ? stopTyping() : close();
}

qreal FeedBackGroup::typeGroupHeight() const
{
    return boxHeightDp * toolkit::Stage::dp();
}

void FeedBackGroup::lift()
{
    if (std::exchange(m_isLifted, true))
        return;
    // Once measured, the keyboard's edge is reused and the box rises without the wait.
    if (m_keyHeight != 0)
        return meetKeyboard();
    // Gives the keyboard time to come up before its edge is read.
    m_keyboardRise.start(keyboardRiseTime, [this] {
        m_keyHeight = AneMethod::getInstance().getKeyboardY();
        meetKeyboard();
    });
}

void FeedBackGroup::meetKeyboard()
{
    // An edge of 0 means no keyboard: the box counts as resting, and the next lift measures again.
    m_isLifted = m_keyHeight != 0;
    if (m_isLifted)
        m_yUp.playTo(m_keyHeight - typeGroupHeight());
}

void FeedBackGroup::stopTyping()
{
    emit focusTaken();
    // A measurement still waiting would otherwise lift the box after the focus has gone.
    m_keyboardRise.stop();
    if (std::exchange(m_isLifted, false))
        m_yUp.playTo(restingY());
}

void FeedBackGroup::submit()
{
    // First, so that what an input method was still composing is part of the text.
    stopTyping();
    // Two characters are too few, three are enough; spaces count too.
    if (m_questionStr.size() >= shortestQuestion && m_questionStr != Config::text("feed.e"))
        send();
}

void FeedBackGroup::send()
{
    // Read once, so that the callback and the check below agree even if the network changes
    // meanwhile. Without a network the failure is told at once, and a later answer stays silent.
    const bool isReachable = CustomAdvertise::isCanNet;
    APPData::getInstance().sendFeedBack(m_nameTxt, m_email, m_questionStr, [isReachable](bool accepted) {
        if (isReachable)
            tellOutcome(accepted);
    });
    if (!isReachable)
        tellOutcome(false);

    // An empty field leaves the value saved earlier in place.
    if (!m_nameTxt.isEmpty())
        Config::per().set(nameKey, m_nameTxt);
    if (!m_email.isEmpty())
        Config::per().set(emailKey, m_email);
    Config::per().save();
}

} // namespace shell
