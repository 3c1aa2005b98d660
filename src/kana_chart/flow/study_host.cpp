/*
 * Runs the study panel of a kana row and the two layers that can cover it, a test and the overlay
 * of example words. makePanel builds the panel from the records the loader has published, so it
 * must come after DownLoad::loadFinish. The panel's events lead back here: one opens a test, the
 * other puts its word list into the loader's wordAc and then shows a word from it. The row number
 * kept by makePanel later names the test.
 */
#include "kana_chart/flow/study_host.h"

#include "exams/screen/exam_group.h"
#include "kana_chart/loader/down_load.h"
#include "kana_chart/screen/kana_view.h"
#include "kana_study/kana_sound.h"
#include "kana_study/study/learn_kana.h"

namespace kana_chart {

using kana_study::kanaPlayer;
using kana_study::OpenTestEvent;
using kana_study::ShowMorePhoneticEvent;

toolkit::Panel* StudyHost::makePanel(unsigned kanaNum)
{
    m_kanaNum = kanaNum;
    const DownLoad& download = DownLoad::getInstance();
    auto* panel = new kana_study::LearnKana(m_homeView.playGroup(), download.jsonStr(),
                                            kanaOf(download.msArray()), [this] { return closeMore(); });
    panel->addEventListener<OpenTestEvent>(
        OpenTestEvent::TYPE, this, [this](const OpenTestEvent& event) { openTest(event.ac, event.kind); });
    panel->addEventListener<ShowMorePhoneticEvent>(ShowMorePhoneticEvent::TYPE, this,
                                                   [this](const ShowMorePhoneticEvent& event) {
                                                       // Must be set before the call below, which passes no
                                                       // list and so falls back on the loader's wordAc.
                                                       DownLoad::getInstance().wordAc = event.wordAc;
                                                       showMorePhonetic(event.index);
                                                   });
    return panel;
}

void StudyHost::openTest(const records::KanaList& testAc, kana_study::TestKind kind)
{
    if (m_homeView.testPlayGroup()->isVisible())
        return;
    using enum exams::ExamType;
    // For row 3 the test is named "kana3", whichever of the two exam types is chosen.
    const exams::ExamParent testObj{kind == kana_study::TestKind::Choose ? Kana : WriteKana,
                                    "kana" + QString::number(m_kanaNum)};
    // Captures copies of testObj and testAc, since the caller's references may be gone by the time
    // slideUp runs the callback.
    m_homeView.testPlayGroup()->slideUp([=, this] { yTestUpOverEvent(testObj, testAc); });
}

void StudyHost::showMorePhonetic(int index, const Ref<records::WordList>& list)
{
    kana_study::MorePhoneticGroup& overlay = *m_homeView.morePhonetic();
    // A negative index, the default, means close: the sound stops, the overlay hides and the
    // recorder is told to close.
    if (index < 0) {
        kanaPlayer().stopMp3Sound();
        overlay.setVisible(false);
        return kana_study::kanaRecorder().controlIosRecord(kana_study::RecordMic::Command::Close);
    }

    const auto words = list ? list : DownLoad::getInstance().wordAc;
    // With no list, or an index past its end, the overlay and the sound stay as they are.
    if (!words || index >= words->size())
        return;
    kanaPlayer().playMp3(*words->at(index));
    overlay.setData(*words, index);
    overlay.controlPhonetic()->resetTips();
    overlay.setVisible(true);
}

bool StudyHost::closeMore()
{
    // Read before closing, because showMorePhonetic hides the overlay and the answer would then be
    // false each time.
    const bool isOpen = m_homeView.morePhonetic()->isVisible();
    if (isOpen)
        showMorePhonetic();
    return isOpen;
}

void StudyHost::yTestUpOverEvent(const exams::ExamParent& testObj, const records::KanaList& testAc)
{
    PlayGroup* testPlayGroup = m_homeView.testPlayGroup();
    auto* testGroup = new exams::ExamGroup(testPlayGroup);
    testGroup->addEventListener(exams::ExamGroup::CLOSE_EVENT, this, &StudyHost::closeTest);
    testGroup->initExam(testObj, testAc);
    testPlayGroup->hold(testGroup);
    testPlayGroup->reveal();
}

void StudyHost::closeTest()
{
    m_homeView.testPlayGroup()->slideDown();
    m_homeView.testPlayGroup()->empty();
}

} // namespace kana_chart
