/*
 * Fills, shows and hides the one bubble that steps and mascots share. A setData call chooses the
 * layout and texts and ends in fill, which silences the loop of the previous step; showAt then
 * places the bubble and grows it. Showing and hiding drive the same zoom, so hide ends the first
 * before it starts the second. Heights are worked out from the screen's width.
 */
#include "kana_chart/tip/home_show_tip.h"

#include "kana_chart/flow/control_data.h"
#include "shell/config.h"

namespace kana_chart {
namespace {

using namespace std::chrono_literals;
using shell::Config;

constexpr auto showingTime = 220ms;
constexpr auto hidingTime = 140ms;

// Shares of the screen's width.
constexpr qreal singleHeight = 0.3;
constexpr qreal doubleHeight = 0.41;
constexpr qreal taskHeadingHeight = 0.17;
constexpr qreal bookTaskHeight = 1.6 * 0.06;
constexpr qreal cultureTaskHeight = 2 * 0.06;

// One Book task in a foreign language counts as 2 lines: 2 * 0.096 = 0.192 of the width, so 192 on
// a screen 1000 wide. One Culture task takes 0.12.
qreal taskListHeight(qsizetype tasks, PartType type)
{
    // A task is longer in the other languages than in Chinese.
    const qsizetype lines = type == PartType::Book && Config::isForeign ? tasks + 1 : tasks;
    return qreal(lines) * (type == PartType::Book ? bookTaskHeight : cultureTaskHeight) *
           Config::screenWidth();
}

void stopSound()
{
    ControlData::getInstance().stopLoopKana();
}

} // namespace

HomeShowTip::HomeShowTip(QObject* host)
    : Panel(host, Hidden)
    , m_scaleShow(this, "zoom", showingTime, QEasingCurve::OutBack)
    , m_scalenNoShow(this, "zoom", hidingTime, QEasingCurve::InCubic)
{
}

qreal HomeShowTip::tallestHeight()
{
    return doubleHeight * Config::screenWidth() + pointerHeight();
}

void HomeShowTip::setData(const Ref<ChartStep>& step)
{
    // Must be set before fill, which asks isGreyed about the new step.
    m_step = step;
    if (step->type == StepType::Exam) {
        m_btnOne.offer(step, Config::text("tip.n"), "pencil");
        m_btnTwo.offer(step, Config::text("tip.f"), "trophy");
        return fill(Layout::Double, Config::text("tip.i"), Config::text("tip.g"));
    }
    m_btnOne.offer(step, Config::text("tip.c"), "book-open");
    // The single layout offers one button, so m_btnTwo keeps the offer of an earlier step.
    if (step->type == StepType::Culture)
        return fill(Layout::Single, step->title, Config::text("tip.a"));
    m_btnTwo.offer(step, Config::text("tip.d"), "gamepad-2");
    fill(Layout::Double, step->title, step->secondTitle);
}

void HomeShowTip::setData(const ChartMascot& mascot)
{
    // Without a step, isGreyed and isRow are false and playAll does nothing.
    m_step = nullptr;
    m_doList = QStringList{Config::text("task.b")};
    m_doListHeight = taskListHeight(m_doList.size(), mascot.contentType);
    fill(Layout::ImgList, Config::text("task.a"), {});
}

void HomeShowTip::showAt(QPointF place)
{
    assign(m_tipX, place.x());
    setY(place.y());
    setEnabled(true);
    setVisible(true);
    m_scaleShow.play(0, 1);
}

void HomeShowTip::hide()
{
    // A second call while the tip shrinks is ignored, so the shrinking does not start over.
    if (!isVisible() || m_scalenNoShow.isPlaying())
        return;
    m_scaleShow.end();
    // Takes no more taps while it shrinks, though it stays visible until the effect ends.
    setEnabled(false);
    m_scalenNoShow.play(1, 0, [this] {
        stopSound();
        setVisible(false);
    });
}

void HomeShowTip::finishEffects()
{
    m_scalenNoShow.end();
    m_scaleShow.end();
}

void HomeShowTip::playAll()
{
    if (m_step)
        ControlData::getInstance().playLoopKana(*m_step);
}

qreal HomeShowTip::showHeight() const
{
    switch (m_layout) {
    case Layout::Disable:
        return 0;
    case Layout::Single:
        return singleHeight * Config::screenWidth() + pointerHeight();
    case Layout::Double:
        return tallestHeight();
    case Layout::ImgList:
        return taskHeadingHeight * Config::screenWidth() + m_doListHeight + pointerHeight();
    }
    // Each layout returns above; a new one needs its own case, since reaching this line is
    // undefined behaviour.
    Q_UNREACHABLE();
}

void HomeShowTip::fill(Layout layout, const QString& title, const QString& secondTitle)
{
    stopSound();
    m_layout = layout;
    m_title = title;
    // A locked step shows this text in place of its own second title. The fields are set directly
    // and announced by one signal, which also covers the task list that setData wrote before.
    m_secondTitle = isGreyed() ? Config::text("tip.b") : secondTitle;
    emit changed();
}

} // namespace kana_chart
