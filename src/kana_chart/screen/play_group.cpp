/*
 * Moves the container's y between the stage height and 0, and swaps the one activity inside it.
 * m_fillsScreen is true only from the end of slideUp to the start of slideDown, and androidBack
 * relies on that. Neither slide touches the activity, so the caller has to call hold, reveal and
 * empty itself.
 */
#include "kana_chart/screen/play_group.h"

#include "toolkit/display/stage.h"

namespace kana_chart {
namespace {

using namespace std::chrono_literals;

constexpr auto upTime = 280ms;
constexpr auto downTime = 240ms;

} // namespace

PlayGroup::PlayGroup(QObject* host, platform::Duration revealTime)
    : Panel(host, Hidden)
    , m_yUp(this, "y", upTime)
    , m_yDown(this, "y", downTime, QEasingCurve::InCubic)
    , m_coverFade(&m_cover, "alpha", revealTime, QEasingCurve::OutQuart)
{
}

void PlayGroup::slideUp(const Ending& ended)
{
    // An earlier reveal leaves the cover at 0 or still fading, and a running fade would undo the
    // alpha set next.
    m_coverFade.stop();
    m_cover.setAlpha(1);
    m_yUp.play(toolkit::Stage::height(), 0, [this, ended] {
        assign(m_fillsScreen, true);
        ended();
    });
    setVisible(true);
}

void PlayGroup::slideDown(const Ending& ended)
{
    assign(m_fillsScreen, false);
    m_yDown.playTo(toolkit::Stage::height(), [this, ended] {
        setVisible(false);
        if (ended)
            ended();
    });
}

void PlayGroup::hold(Panel* activity)
{
    empty();
    assign(m_activity, activity, &PlayGroup::activityChanged);
}

void PlayGroup::empty()
{
    if (!m_activity)
        return;
    // The activity cleans up while it is still in place, before it is removed and forgotten.
    if (auto* cleaner = dynamic_cast<toolkit::IBackClean*>(m_activity))
        cleaner->backClean();
    m_activity->remove();
    assign(m_activity, nullptr, &PlayGroup::activityChanged);
}

void PlayGroup::androidBack()
{
    if (auto* taker = dynamic_cast<IAndroidBack*>(m_activity); taker && m_fillsScreen)
        taker->androidBack();
}

} // namespace kana_chart
