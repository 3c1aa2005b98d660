/*
 * Plays a learner who acts at random on a simulated device. Each visit starts the app anew in
 * arrive, with a random language, screen size and progress, opens one screen, performs a hundred
 * random actions through act and must then still find a way out. The visit number picks the
 * screen, so that the shares together go through them in turn, while the rest is left to chance.
 */
#include "exams/screen/exam_group.h"
#include "faults/fault_test.h"
#include "shell/startup/mother_language.h"
#include "support/chart_progress.h"
#include "support/exam_samples.h"
#include "support/scene.h"

namespace faults {
namespace {

constexpr int actionsPerVisit = 100;
constexpr int furtherExamVisits = 3;

/// Taps, drags, presses the back key, waits, pulls plugs and restarts, at random.
class RandomUse : public FaultTest {
protected:
    void arrive(int visit)
    {
        using namespace support::screens;
        // Chinese is listed twice, so it comes up in two visits of eight and the others in one
        // each.
        const auto language = oneOf<QString>({"cn", "cn", "trcn", "en", "fr", "ko", "idn", "vi"});
        // The former app ends first, so that the device and the stored values change only between
        // two runs of it.
        end();
        device.system.seed = random();
        device.system.about.screen = oneOf<QSize>({tallPhone, phone, smallPhone, tablet});
        keep(language + "kanaAc", support::chartAt(shell::contentFolderOf(language), 8 + below(5)));
        keep("wrongArray",
             exams::Questions{support::samples::missedSoundBoard(), support::samples::missedFillWord()});
        startIn(language);
        // With 16 ways and 3 exam visits a round has 19 places: visit 17 sits a further exam, and
        // visit 20 takes waysIn[1].
        const int place = visit % int(waysIn.size() + furtherExamVisits);
        place < waysIn.size() ? follow(waysIn[place]) : sitAFurtherExam();
    }

    /// No screen starts these, so this plays their host.
    void sitAFurtherExam()
    {
        using namespace support::samples;
        using enum exams::ExamType;
        const exams::ExamParts parts{{1, examText(2)}, {1, words(6)}, {1, {sentenceOf(7)}}, {1, {avoir()}}};
        const auto [type, input] = oneOf<std::pair<exams::ExamType, exams::ExamInput>>({
            {Book, exams::Terms{sentenceOf(4), sentenceOf(12)}},
            {Word, words(4)},
            {PhoneticUi, exams::TermLists{dialogue(2)}},
            {Verbs, exams::TermLists{avoir()}},
            {Exam, parts},
            {BreakExam, parts},
            {WrongTest, {}},
        });
        auto& exam = show<exams::ExamGroup>();
        // The host's part: when the exam asks to close, it is cleaned up, removed and its view
        // popped, so that the learner gets back out.
        exam.addEventListener("closeEvent", &learner, [&] {
            exam.backClean();
            exam.remove();
            navigator().popView();
        });
        exam.initExam({type}, input);
    }

    void act()
    {
        // Out of 200: 140 taps, 22 drags, 8 back presses, 22 waits, 7 changes to the device and 1
        // restart, which makes about one restart in two visits.
        const int roll = below(200);
        if (roll < 140)
            learner.tapAt(somewhere());
        else if (roll < 162)
            drag();
        else if (roll < 170)
            learner.pressBack();
        else if (roll < 192)
            learner.wait(support::Duration(below(6000)));
        else if (roll < 199)
            meddle();
        else
            restart();

        // An action may have confirmed the exit question, and the next one needs a running app.
        if (device.system.hasEnded)
            restart();
        // Two of the five pauses are zero, so that actions also fall into the middle of a
        // transition.
        learner.wait(oneOf<support::Duration>({0ms, 0ms, 30ms, 150ms, 600ms}));
    }

private:
    QPointF somewhere()
    {
        QList<QQuickItem*> controls = learner.controls();
        // Shuffling before the search gives each control in sight the same chance to be the first
        // one found.
        std::ranges::shuffle(controls, random);
        const auto control = std::ranges::find_if(controls, support::scene::isInSight);
        // One time in ten, or when no control is in sight, any point of the screen will do, so
        // that gaps and edges are hit too.
        if (control != controls.end() && below(10) > 0)
            return support::scene::rectOf(*control).center();
        return QPoint(below(device.system.about.screen.width()), below(device.system.about.screen.height()));
    }

    void drag()
    {
        learner.pressAt(somewhere());
        learner.wait(oneOf<support::Duration>({0ms, 400ms}));
        // A move by nothing after 400 ms is a long press on the spot.
        learner.moveBy(oneOf<QPointF>({{0, 0}, {-150, 0}, {150, 0}, {0, -200}, {0, 200}, {60, 60}}));
        // The back key comes while the finger is still down, so a screen may go away in the middle
        // of a drag.
        if (below(8) == 0)
            learner.pressBack();
        learner.release();
    }

    void meddle()
    {
        // Each setting is drawn afresh, so a later call may also mend what an earlier one broke.
        device.http.isOnline = below(4) > 0;
        device.video.fails = below(4) == 0;
        device.files.refusesWrites = below(6) == 0;
        device.storeFile.refusesWrites = below(6) == 0;
        if (below(4) > 0)
            device.microphone.grant();
        else
            device.microphone.permitted = false;
    }
};

TEST_P(RandomUse, BreaksNothingAndAlwaysLeavesAWayOut)
{
    // A share makes 4000 / 4 / 100 = 10 visits in the short form. Share 1 then takes visits 10 to
    // 19, and the four shares cover 0 to 39, two full rounds of the 19 places.
    const int visits = shareOf(4'000, 200'000) / actionsPerVisit;
    for (int visit = 0; visit < visits && !HasFailure(); ++visit) {
        SCOPED_TRACE(visit);
        arrive(int(GetParam()) * visits + visit);
        for (int action = 0; action < actionsPerVisit; ++action)
            act();
        expectAWayOut();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomUse, testing::Range(0U, shares));

} // namespace
} // namespace faults
