/*
 * Runs a lesson as a cycle of line, pause and next line. playLine() starts the voice, whose end
 * leads to playOverEvent(), and a timer there calls advanceLine() or classOver(). A page turn goes
 * through the carousel instead: turnPage() only starts the slide, and the MOVE_END event sets the
 * new page and speaks its first line. m_stopBoolean keeps the cycle paused across page turns.
 */
#include "lessons/player/learn_class_view.h"

#include "lessons/player/picture_area.h"
#include "lessons/store/control_data.h"
#include "shell/config.h"
#include "toolkit/data/store.h"

namespace lessons {
namespace {

using namespace std::chrono_literals;
using shell::Config;

constexpr auto pauseBeforeFirstLine = 1000ms;
constexpr auto pauseAfterLine = 1000ms;
constexpr auto pauseAfterLastLine = 3000ms;

void measurePictureAreaOnce()
{
    // A width above 0 means that the area is already in Config, so later players keep the first
    // measurement.
    if (Config::pictureWidth.value() > 0)
        return;
    const QSizeF area = pictureAreaOn({Config::screenWidth(), Config::screenHeight()});
    Config::pictureWidth = area.width();
    Config::pictureHeight = area.height();
}

} // namespace

LearnClassView::LearnClassView(QObject* host)
    : Panel(host)
{
    measurePictureAreaOnce();
    m_movePictureGroup.addEventListener<CustomEvent>(CustomEvent::MOVE_END, this,
                                                     [this](const CustomEvent& end) {
                                                         // The page must be set before playLine(), which
                                                         // looks up the line by m_progressNum. While paused,
                                                         // the new page shows its lines but stays silent.
                                                         showPage(int(end.localPlayNum), end.localPlayRate);
                                                         if (!m_stopBoolean)
                                                             playLine();
                                                     });
    hearControls();
}

void LearnClassView::start(const Slides& pvArray, const QList<Lines>& msArray)
{
    m_pvArray = pvArray;
    m_msArray = msArray;

    const DownLoad& assetLoad = DownLoad::getInstance();
    m_endGroup.setBtnVisible(assetLoad.hasPrivious(), assetLoad.hasNext());
    m_messageGroup.setSubMessage(assetLoad.lesson().important);

    QStringList pictureArray;
    for (const records::LessonSlide& slide : pvArray)
        pictureArray.append(slide.picture);
    m_movePictureGroup.setImageAc(pictureArray);

    // Ends the voice and both waits of an earlier lesson, which could otherwise act on the new
    // lines.
    stopMp3();
    m_playDialogueNum = 0;
    setStopBoolean(false);
    m_controlBtn.setEnabled(true);
    // The page in view counts as reached: with 8 pages the bar begins at 0.125.
    showPage(0, 1.0 / double(pvArray.size()));
    m_delayPlayNum.start(pauseBeforeFirstLine, [this] { playLine(); });
}

void LearnClassView::cleanAll()
{
    stopMp3();
    m_movePictureGroup.cleanAll();
    // The video listeners go first, so an event sent during the cleaning cannot start the lines
    // again.
    leaveVideoMode();
    m_videoUi.cleanAll();
    m_subGroup.clean();
    setStopBoolean(false);
    m_playOverGroup.setVisible(false);
    m_messageGroup.setVisible(false);
    m_voice.setSlow(false);
    m_controlBtn.resetState();
    m_voice.release();
    Config::per().save();
}

void LearnClassView::showPage(int page, double rate)
{
    m_progressNum = page;
    m_progressGroup.setProgress(rate);
    m_controlBtn.setVideoState(!m_pvArray.value(page).video.isEmpty());
    showLines();
}

void LearnClassView::showLines()
{
    m_subGroup.setAc(m_msArray.value(m_progressNum), m_subNum);
    m_subGroup.setPlay(m_playDialogueNum);
}

void LearnClassView::playLine()
{
    if (m_stopBoolean && !m_isVideoPlay)
        return;
    // A page without lines stays for as long as the pause after one.
    if (m_playDialogueNum >= m_msArray.value(m_progressNum).size())
        return playOverEvent();
    // Passes the stored line itself, because LineVoice::play() may write a slow address into it.
    m_voice.play(m_msArray[m_progressNum][m_playDialogueNum]);
}

void LearnClassView::playLineAgain()
{
    stopMp3();
    playLine();
}

void LearnClassView::stopMp3()
{
    m_clearTime.stop();
    m_delayPlayNum.stop();
    m_voice.stop();
}

void LearnClassView::playOverEvent()
{
    if (m_isVideoPlay)
        return;
    if (isOnLastPage() && isOnLastLineOfPage())
        m_clearTime.start(pauseAfterLastLine, [this] { classOver(); });
    else
        m_clearTime.start(pauseAfterLine, [this] { advanceLine(); });
}

void LearnClassView::advanceLine()
{
    // This also holds on a page without lines, as 0 + 1 >= 0, so such a page turns too.
    if (isOnLastLineOfPage())
        return turnPage(customMovePicture::Direction::Next);
    m_subGroup.setPlay(++m_playDialogueNum);
    playLine();
}

void LearnClassView::turnPage(customMovePicture::Direction direction)
{
    stopMp3();
    m_playDialogueNum = 0;
    m_movePictureGroup.goToX(direction);
}

void LearnClassView::classOver()
{
    // Repeating this lesson takes precedence over "loopAll"; with neither set, the end panel
    // appears.
    if (Config::isLoopLocal) {
        replay();
    } else if (Config::isLoopAll) {
        m_subGroup.clean();
        ControlData::getInstance().decideDonwload("loopAll");
    } else {
        showPlayOver();
    }
}

void LearnClassView::showPlayOver()
{
    stopMp3();
    // Set so that a page still sliding in does not begin to speak behind the end panel.
    setStopBoolean(true);
    m_subGroup.clean();
    setPlayOverVisible(true);
}

void LearnClassView::setPlayOverVisible(bool visible)
{
    m_playOverGroup.setVisible(visible);
    m_controlBtn.setEnabled(!visible);
}

void LearnClassView::replay()
{
    setPlayOverVisible(false);
    m_playDialogueNum = 0;
    // Must precede the slide: the voice starts from MOVE_END, and only if the lesson is not
    // paused.
    setStopBoolean(false);
    m_movePictureGroup.reStart();
}

void LearnClassView::setStopBoolean(bool isPaused)
{
    m_stopBoolean = isPaused;
    m_controlBtn.setIsStop(isPaused);
}

} // namespace lessons
