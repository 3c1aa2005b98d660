/*
 * Stands between DownLoad and the screens: a request from a home tile or from the player starts a
 * lesson, and DownLoad's events come back here to be shown. Where they are shown depends on
 * whether a lesson screen is registered. Listeners are added for each request and removed when it
 * finishes, fails or is cancelled, so listen has to run before the download starts.
 */
#include "lessons/store/control_data.h"

#include "lessons/screen/class_view.h"
#include "shell/config.h"
#include "shell/native/ane_method.h"
#include "shell/view_names.h"
#include "toolkit/data/store.h"

namespace lessons {

using shell::Config;

void ControlData::decideDonwload(shell::HomePageRender& tile)
{
    // Remembered before cancel, which clears m_nowHomeRender. A second tap on the loading tile
    // then matches below, and the tap does nothing but cancel.
    const shell::HomePageRender* preHomeRender = m_nowHomeRender;
    cancel();
    if (tile.isKanaEntry())
        return open(shell::views::kanaChart);
    if (preHomeRender == &tile)
        return;

    m_nowHomeRender = &tile;
    m_nowItem = tile.item();
    // Comes after cancel, which removes the listeners, and before the start, since LOAD_FINISH can
    // be sent inside that call.
    listen();
    m_download.startDownLoad(tile.data().num);
}

void ControlData::decideDonwload(const QString& what)
{
    listen();
    if (what == "next")
        m_download.playNext();
    else if (what == "previous")
        m_download.playPrivious();
    else if (what == "loopAll")
        m_download.loopPlayAll();
}

void ControlData::setPartent(ClassView* playView)
{
    m_playView = playView;
}

void ControlData::setRate(double rate)
{
    if (m_nowItem)
        m_nowItem->loadRate = rate;
    if (m_nowHomeRender)
        m_nowHomeRender->setRate();
    else if (m_playView)
        m_playView->learn()->popUpProgress()->setProgressLength(rate);
}

void ControlData::cleanAll()
{
    cancel();
    m_playView.clear();
}

void ControlData::listen()
{
    m_download.addEventListener(DownLoad::START_LOAD, this, &ControlData::showLoading);
    m_download.addEventListener(DownLoad::LOAD_FINISH, this, &ControlData::showLesson);
    m_download.addEventListener(DownLoad::NET_DISCONNECT, this, &ControlData::showFailure);
    m_download.addEventListener(DownLoad::STOP_DOWN_LOAD, this, &ControlData::cancel);
}

void ControlData::cancel()
{
    m_download.cleanAll();
    m_download.removeEventListeners(this);
    releaseTile();
}

void ControlData::showLoading()
{
    if (m_playView) {
        m_playView->learn()->popUpProgress()->setVisible(true);
    } else if (m_nowHomeRender) {
        m_nowHomeRender->setRate();
        m_nowHomeRender->setPlayState(true);
    }
}

void ControlData::showLesson()
{
    // Publishes first, because changeLesson and the lesson view read the published lesson.
    m_download.loadFinish();
    m_download.removeEventListeners(this);
    setRate(1);
    if (m_playView)
        return m_playView->changeLesson();

    // Read before releaseTile clears the pointer. If the tile was destroyed during the download,
    // the lesson is published but no screen opens.
    const bool isAwaited = m_nowHomeRender;
    releaseTile();
    Config::per().save();
    if (isAwaited)
        open(shell::views::lesson);
}

void ControlData::showFailure()
{
    // Keeps m_playView, so the player's pop-up can still show the failure.
    cancel();
    if (m_playView)
        m_playView->learn()->popUpProgress()->showNet();
    else
        shell::AneMethod::getInstance().showAndroidTips(Config::text("feed.i"));
}

void ControlData::releaseTile()
{
    if (m_nowHomeRender)
        m_nowHomeRender->setPlayState(false);
    m_nowHomeRender.clear();
    m_nowItem.reset();
}

void ControlData::open(const QString& view)
{
    if (m_homeView)
        m_homeView->navigator().pushView(view);
}

} // namespace lessons
