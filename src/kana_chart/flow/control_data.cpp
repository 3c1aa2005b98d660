/*
 * Carries one activity from the tap to the return. decideData fills m_opening and slides the play
 * group up, yUpOverEvent then gets the content, and showActivity places the panel and reveals it,
 * at once or after a wait. The close event leads to closeActivity, which counts the outcome and
 * slides back down. Activities and sound loops share m_request, so cleanAll runs before either
 * starts.
 */
#include "kana_chart/flow/control_data.h"

#include "exams/engine/exam_as.h"
#include "exams/screen/exam_group.h"
#include "kana_chart/screen/kana_view.h"
#include "kana_study/basics/custom_ui.h"
#include "kana_study/game/control_game.h"
#include "kana_study/game/kana_game.h"
#include "kana_study/kana_sound.h"

namespace kana_chart {
namespace {

using namespace std::chrono_literals;
using exams::ExamAs;
using kana_study::ControlGame;
using kana_study::kanaPlayer;

// The loading overlay stays long enough to be read.
constexpr auto overlayTime = 1000ms;
constexpr auto overlayTimeWithFadeIn = 1500ms;

// Every activity ends with this event.
const QString closeEvent = "closeEvent";
const QString chartBookNum = "100";

toolkit::Panel* makeBasicsPage(QObject* host, const DownLoad& download)
{
    return new kana_study::CustomUI(host, kana_study::PageKind::Culture, download.uiArray(),
                                    basicsOf(download.msArray()));
}

} // namespace

void ControlData::setHomeView(KanaView* homeView)
{
    // Steps can be added or opened only after this, as m_steps and m_study are empty until then. A
    // new chart replaces both.
    m_homeView = homeView;
    m_steps.emplace(*homeView->roadSlide(), *homeView->showTip());
    m_study.emplace(*homeView);
    homeView->progress()->addEventListener(ProgressGroup::CLOSE_EVENT, this,
                                           &ControlData::progresscloseEvent);
}

void ControlData::decideData(const ChartStep& step, BtnType btnType)
{
    if (m_homeView->playGroup()->isVisible())
        return;
    const Activity nowType = activityOf(step, btnType);
    // A skip step opens a challenge on the steps before it: a tap on skip step 8 looks up step 7.
    const auto localObj = m_steps->step(nowType == Activity::BreakKanaExam ? step.btnNum - 1 : step.btnNum);
    if (!localObj)
        return;

    cleanAll();
    // Everything later, from loading to counting the outcome, reads this copy of the step.
    m_opening = {nowType, btnType, *localObj};
    m_homeView->playGroup()->slideUp([this] { yUpOverEvent(); });
}

void ControlData::progresscloseEvent()
{
    // The request is cancelled before the slide, so that a late answer does not open an activity
    // on the way down.
    cleanAll();
    slideAway();
}

void ControlData::playLoopKana(const ChartStep& step)
{
    cleanAll();
    m_isPlayLoopMp3 = true;
    if (step.type == StepType::Exam)
        return m_pools.testSounds(step, [](const records::KanaList& kana) { kanaPlayer().playMp3(kana); });
    m_request.start(step.kanaNum, ContentKind::KannaLearn, step.classNum, [](const DownLoad& download) {
        kanaPlayer().playMp3(itemsOf<records::KanaItem>(download.mp3Array()));
    });
}

void ControlData::stopLoopKana()
{
    // Only a request that a loop started is cancelled; an activity that is loading uses the same
    // m_request and must go on.
    if (std::exchange(m_isPlayLoopMp3, false))
        m_request.cancel();
    kanaPlayer().cleanMp3();
}

void ControlData::cleanAll()
{
    m_isPlayLoopMp3 = false;
    m_request.cancel();
    m_download.removeEventListeners(this);
    m_download.cleanAll();
    kanaPlayer().cleanMp3();
}

ControlData::Activity ControlData::activityOf(const ChartStep& step, BtnType btnType)
{
    // Tested before the type, so a skip step leads to the challenge whatever its type or the
    // button.
    if (step.btnState == StepState::Skip)
        return Activity::BreakKanaExam;
    if (step.type == StepType::Book)
        return btnType == BtnType::Learn ? Activity::Book : Activity::CreateKanaGame;
    return step.type == StepType::Exam ? Activity::Exam : Activity::Culture;
}

void ControlData::yUpOverEvent()
{
    // The overlay waits for the download to announce a start. Without that event it stays hidden,
    // and the activity is revealed with no delay.
    m_download.addEventListener(DownLoad::START_LOAD, this, &ControlData::showProgress);
    const ChartStep& step = m_opening.localObj;
    const auto openExam = std::bind_front(&ControlData::gotoExam, this);
    switch (m_opening.nowType) {
    case Activity::Book:
        return openFile(step.kanaNum, ContentKind::KannaLearn,
                        [this] { return m_study->makePanel(m_opening.localObj.kanaNum); });
    case Activity::Culture:
        return openFile(step.num, ContentKind::KanaBasic,
                        [this] { return makeBasicsPage(m_homeView->playGroup(), m_download); });
    case Activity::CreateKanaGame:
        return openGame();
    case Activity::Exam:
        return m_pools.testPool(step, openExam);
    case Activity::BreakKanaExam:
        return m_pools.challengePool(step.kanaNum, openExam);
    }
}

void ControlData::openFile(unsigned index, ContentKind kind,
                           const std::function<toolkit::Panel*()>& makePanel)
{
    // The panel is made in the callback because its content, such as the arrays that
    // makeBasicsPage reads, is there only after loading.
    m_request.start(index, kind, m_opening.localObj.classNum, [this, makePanel](const DownLoad&) {
        const ProgressGroup& progress = *m_homeView->progress();
        // An overlay still fading in gives 1500 ms, one fully shown 1000 ms, and a hidden one no
        // wait.
        const auto wait = progress.isFadingIn() ? overlayTimeWithFadeIn : overlayTime;
        showActivity(makePanel(), progress.isVisible() ? wait : 0ms);
    });
}

void ControlData::openGame()
{
    const unsigned row = m_opening.localObj.kanaNum;
    // Each row has its own record: row 3 gives "kanaGame3score".
    ControlGame::getInstance().localRecordStr = QString("kanaGame%1score").arg(row);
    m_pools.dealGame(row, [this](const records::KanaList& deal) {
        ControlGame::getInstance().localAc = deal;
        showActivity(new kana_study::KanaGame(m_homeView->playGroup()));
    });
}

void ControlData::gotoExam(const records::KanaList& pool)
{
    using enum exams::ExamType;
    auto* exam = new exams::ExamGroup(m_homeView->playGroup());
    if (m_opening.nowType == Activity::BreakKanaExam) {
        exam->addBreakThroughGroup();
        exam->initExam({BreakKana, chartBookNum}, pool);
    } else {
        exam->initExam({m_opening.btnType == BtnType::Learn ? KanaWriteExam : KanaExam, chartBookNum}, pool);
    }
    showActivity(exam);
}

void ControlData::showProgress()
{
    // Once is enough, as the overlay stays until playFadeProgress or slideAway hides it.
    m_download.removeEventListener(DownLoad::START_LOAD, this);
    m_homeView->progress()->show();
}

void ControlData::showActivity(toolkit::Panel* activity, toolkit::Duration wait)
{
    // From here on, a starting download must not bring the overlay back over the activity.
    m_download.removeEventListeners(this);
    activity->addEventListener(closeEvent, this, &ControlData::closeActivity);
    m_homeView->playGroup()->hold(activity);
    if (wait > 0ms)
        m_revealDelay.start(wait, [this] { playFadeProgress(); });
    else
        playFadeProgress();
}

void ControlData::playFadeProgress()
{
    m_homeView->progress()->setVisible(false);
    m_homeView->playGroup()->reveal();
}

void ControlData::closeActivity()
{
    // The outcome comes first: it may complete the last step, which keepPositionIfFinished then
    // looks at.
    countOutcome();
    m_steps->keepPositionIfFinished();
    slideAway();
}

void ControlData::countOutcome()
{
    const unsigned btnNum = m_opening.localObj.btnNum;
    switch (m_opening.nowType) {
    // Reading the book completes nothing; a book step is completed through its game.
    case Activity::Book:
        break;
    case Activity::Culture:
        m_steps->complete(btnNum);
        break;
    case Activity::CreateKanaGame:
        if (ControlGame::getInstance().isUnlock)
            m_steps->complete(btnNum);
        break;
    case Activity::Exam:
        if (ExamAs::getInstance().isFinishExam())
            m_steps->rank(btnNum, ExamAs::getInstance().getExamRate());
        break;
    // btnNum is the step before the skip step. For skip step 8, steps up to 7 become done and step
    // 8 opens.
    case Activity::BreakKanaExam:
        if (ExamAs::getInstance().isFinishExam())
            m_steps->setAllHandLearn(btnNum);
        break;
    }
}

void ControlData::slideAway()
{
    // A reveal still pending would otherwise fire during or after the slide down.
    m_revealDelay.stop();
    m_download.cleanAll();
    m_homeView->progress()->setVisible(false);

    PlayGroup* playGroup = m_homeView->playGroup();
    // There is no activity yet when the opening is given up while loading. Otherwise the listener
    // comes off here, so a second close event cannot count the outcome twice.
    if (playGroup->activity())
        playGroup->activity()->removeEventListeners(this);
    // The panels are emptied only after the slide, so the activity stays in place on its way down.
    playGroup->slideDown([this] {
        m_homeView->playGroup()->empty();
        m_homeView->testPlayGroup()->empty();
    });
}

} // namespace kana_chart
