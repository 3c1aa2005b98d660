#pragma once

#include "exams/engine/exam_request.h"
#include "kana_study/study_events.h"
#include "toolkit/panels/panel.h"

namespace kana_chart {

class KanaView;

/// Serves a row's study panel: opens its tests and its example words above it. They change no step.
class StudyHost : public QObject {
public:
    explicit StudyHost(KanaView& homeView)
        : m_homeView(homeView)
    {
    }

    /// Makes the study panel of the row `kanaNum`, which the loader has just published.
    toolkit::Panel* makePanel(unsigned kanaNum);

    /// Ignored while a test is open.
    void openTest(const records::KanaList& testAc, kana_study::TestKind kind = kana_study::TestKind::Choose);
    /// Plays a word of the list, or else of the loader's, and shows it. Without an index, closes the overlay.
    void showMorePhonetic(int index = -1, const toolkit::Ref<records::WordList>& list = {});
    /// Closes the word overlay, and says whether it was open.
    bool closeMore();

private:
    void yTestUpOverEvent(const exams::ExamParent& testObj, const records::KanaList& testAc);
    void closeTest();

    KanaView& m_homeView;
    unsigned m_kanaNum = 0;
};

} // namespace kana_chart
