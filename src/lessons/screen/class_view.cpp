/*
 * Runs the lesson screen: chooseWhat shows one of three panels and starts it on the published
 * lesson, and cleanTab winds down the panel that m_preChoose names. Both depend on that field, so
 * a change of tab must clean before it chooses. The learner's choice arrives through changeTab,
 * while ControlData calls changeLesson once a new lesson is published. The back button closes
 * whatever is open before it leaves the screen.
 */
#include "lessons/screen/class_view.h"

#include "lessons/store/control_data.h"

namespace lessons {

using shell::TopNavigatorGroup;

ClassView::ClassView(toolkit::Navigator* navigator, const shell::SideMenuLinks& menuLinks)
    : View(navigator)
    , m_slideBar(this, menuLinks)
{
    m_topNavigator.setBackVisible(true);
    m_topNavigator.addEventListener(TopNavigatorGroup::BACK_EVENT, this, &ClassView::androidBack);
    m_topNavigator.addEventListener(TopNavigatorGroup::KEY_SHOW_EVENT, this,
                                    [this] { m_learn.showMessageEvent(); });
    m_topNavigator.addEventListener(TopNavigatorGroup::CALL_OUT_EVENT, this,
                                    [this] { m_slideBar.clickMove(); });
    hear(m_tabBar, CustomEvent::TOP_CHOOSE, &CustomEvent::chooseName, this, &ClassView::changeTab);
    hear(m_slideBar, CustomEvent::SLIDE_BAR_CLICK, &CustomEvent::slideBarClickWhat, this,
         &ClassView::followSwitch);
}

void ClassView::creationComplete()
{
    // From here on ControlData shows download progress in this screen's pop-up and calls
    // changeLesson, instead of opening a new lesson view.
    ControlData::getInstance().setPartent(this);
    chooseWhat(Tab::Learn);
}

void ClassView::androidBack()
{
    // Each press closes one thing and stops, so the order of these tests decides what goes first.
    // With both the progress pop-up and a message open, the first press closes the pop-up, the
    // second hides the message and the third leaves.
    if (m_slideBar.privateGroup()->isVisible())
        m_slideBar.privateGroup()->dismiss();
    else if (m_slideBar.feeBack()->isVisible())
        m_slideBar.feeBack()->backClean();
    else if (m_slideBar.hasMove())
        m_slideBar.clickMove();
    else if (m_learn.popUpProgress()->isVisible())
        m_learn.popUpProgress()->closePopUp();
    else if (m_learn.messageGroup()->isVisible())
        m_learn.messageGroup()->setVisible(false);
    else if (m_learn.videoUi()->isVisible())
        m_learn.controlBtn()->setVideoUnVisible();
    else
        close();
}

void ClassView::changeLesson()
{
    // A download whose overlay was hidden can end while a video of the old lesson plays.
    if (m_learn.videoUi()->isVisible())
        m_learn.controlBtn()->setVideoUnVisible();
    m_learn.playOverGroup()->setVisible(false);
    m_learn.popUpProgress()->setVisible(false);
    m_list.cleanAll();
    chooseWhat(Tab::Learn);
}

void ClassView::changeTab(const QString& name)
{
    // Must come first: chooseWhat overwrites m_preChoose, and the old tab would then keep running.
    cleanTab();
    // A name that matches no tab leads to Learn.
    chooseWhat(toolkit::enumNamed<Tab>(name).value_or(Tab::Learn));
}

void ClassView::chooseWhat(Tab tab)
{
    const Lesson& lesson = DownLoad::getInstance().lesson();
    m_preChoose = tab;
    m_topNavigator.setTitle(lesson.title);
    m_topNavigator.setKeyVisible(tab == Tab::Learn);
    m_learn.setVisible(tab == Tab::Learn);
    m_list.setVisible(tab == Tab::List);
    m_record.setVisible(tab == Tab::Record);

    switch (tab) {
    case Tab::Learn:
        return m_learn.start(lesson.pvArray, lesson.msArray);
    case Tab::List:
        return m_list.start(lesson.allSubArray);
    case Tab::Record:
        return m_record.start(lesson.pvArray, lesson.msArray);
    }
}

void ClassView::cleanTab()
{
    switch (m_preChoose) {
    case Tab::Learn:
        m_learn.popUpProgress()->closePopUp();
        return m_learn.cleanAll();
    case Tab::List:
        return m_list.backEvent();
    case Tab::Record:
        return m_record.cleanAll();
    }
}

void ClassView::followSwitch(const QString& name)
{
    if (name == "lmControl" && m_preChoose == Tab::Learn)
        m_learn.changeLmSub();
}

void ClassView::close()
{
    // The tab and the download are wound down before the pop, so that ControlData no longer
    // reports to a screen that is going away.
    cleanTab();
    ControlData::getInstance().cleanAll();
    m_slideBar.cleanEvent();
    navigator().popView();
}

} // namespace lessons
