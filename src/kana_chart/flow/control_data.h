#pragma once

#include "kana_chart/flow/step_table.h"
#include "kana_chart/flow/study_host.h"
#include "kana_chart/pools/kana_pools.h"
#include "toolkit/panels/timer.h"

namespace kana_chart {

class KanaView;

/// Runs everything between a tap on the chart and the return to it: it loads what a step's activity needs,
/// opens the activity, and counts its outcome when it closes.
class ControlData : public QObject, public toolkit::Singleton<ControlData> {
public:
    explicit ControlData(Token) {}

    /// Starts an empty step table for the chart that `homeView` is about to show.
    void setHomeView(KanaView* homeView);
    void addBtn(HomeButton* button) { m_steps->addBtn(button); }

    /// Opens an activity of the step, or the challenge that leads to a skip step. Ignored while one is open.
    void decideData(const ChartStep& step, BtnType btnType);
    /// Gives up the opening that is being loaded.
    void progresscloseEvent();

    /// Plays every kana of a row or a test once.
    void playLoopKana(const ChartStep& step);
    void stopLoopKana();

    /// Stops the loading and the sound.
    void cleanAll();

private:
    enum class Activity { Book, CreateKanaGame, Culture, Exam, BreakKanaExam };

    struct Opening {
        Activity nowType = Activity::Book;
        BtnType btnType = BtnType::Learn;
        /// For a challenge, the step before the skip step.
        ChartStep localObj;
    };

    static Activity activityOf(const ChartStep& step, BtnType btnType);

    void yUpOverEvent();
    void openFile(unsigned index, ContentKind kind, const std::function<toolkit::Panel*()>& makePanel);
    void openGame();
    void gotoExam(const records::KanaList& pool);
    void showProgress();
    void showActivity(toolkit::Panel* activity, toolkit::Duration wait = {});
    void playFadeProgress();
    void closeActivity();
    void countOutcome();
    void slideAway();

    QPointer<KanaView> m_homeView;
    std::optional<StepTable> m_steps;
    std::optional<StudyHost> m_study;
    Opening m_opening;
    bool m_isPlayLoopMp3 = false;

    DownLoad& m_download = DownLoad::getInstance();
    FileRequest m_request;
    KanaPools m_pools{m_request};
    toolkit::Timer m_revealDelay{this};
};

} // namespace kana_chart
