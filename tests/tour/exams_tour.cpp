/*
 * Walks through the exam screens as a learner would and takes a picture at each notable state. One
 * exam after another is shown, started with a type and its input, answered through the Examinee,
 * and removed before the next. The steps build on each other, so moving or dropping one changes
 * what the later pictures show.
 */
#include "exams/screen/exam_group.h"
#include "support/chip_tapping.h"
#include "support/exam_samples.h"
#include "support/examinee.h"
#include "support/real_kana.h"
#include "tour/tour.h"

namespace tour {

using exams::ExamGroup;
using exams::ExamType;
using support::realKana;

TEST_P(Tour, KanaExams)
{
    begin();
    support::Examinee examinee(learner);

    auto& test = show<ExamGroup>();
    test.initExam({ExamType::KanaExam}, realKana(3, 5));
    // Picking alone leaves the question open for its picture. The first `carryOn` leads to the
    // verdict and the second to the next question.
    examinee.pickOption(true);
    shootAtRest("exam-choice");
    examinee.carryOn();
    shootAtRest("exam-right");
    examinee.carryOn();
    examinee.answerWrongly();
    shootAtRest("exam-wrong");
    examinee.carryOn();
    examinee.answerRightly();
    examinee.carryOn();
    // The right pair has to settle before the wrong one is tapped, so that the board picture shows
    // only the wrong pair changing.
    examinee.tapPair();
    learner.settle();
    examinee.tapPair(false);
    // The wrong pair as it turns red, before it fades back.
    shoot("exam-board");
    // Asks to leave and then declines, so the same exam can be carried on to its end.
    learner.open("examGroup/close");
    shootAtRest("exam-leave");
    learner.open("leaveGroup/goOn");
    examinee.carryOn();
    examinee.finish();
    shootAtRest("exam-failed");
    test.remove();

    auto& challenge = show<ExamGroup>();
    challenge.addBreakThroughGroup();
    challenge.initExam({ExamType::BreakKana}, realKana(3, 71));
    shootAtRest("exam-intro");
    // The challenge starts behind an introduction, which has to be dismissed before the first
    // question can be reached.
    learner.open("breakTip/goOn");
    shootAtRest("exam-challenge");
    examinee.finish();
    shootAtRest("exam-passed");
    challenge.remove();

    auto& writing = show<ExamGroup>();
    writing.initExam({ExamType::WriteKana}, realKana(1) + realKana(1, 71));
    shootAtRest("exam-writing");
    learner.drag("handWriteArea", {-90, -30});
    // The hint is held down while its picture is taken, so the release must come after the shot.
    learner.press("hintBtn");
    learner.settle();
    shootAtRest("exam-writing-hint");
    learner.release();
    examinee.carryOn();
    examinee.carryOn();
    examinee.answerRightly();
    shootAtRest("exam-writing-confirmed");
    examinee.carryOn();
    shootAtRest("exam-practised");
    writing.remove();

    // Started without any kana, the exam must still give a screen that can be pictured.
    show<ExamGroup>().initExam({ExamType::Kana}, records::KanaList());
    shootAtRest("exam-empty");
}

TEST_P(Tour, FurtherExams)
{
    using namespace support::samples;
    // Kept before the app begins, so that the missed questions are in the store when the WrongTest
    // exam, which gets no input of its own, asks for them.
    keep("wrongArray", exams::Questions{missedSoundBoard(), missedFillWord()});
    begin();
    support::Examinee examinee(learner);
    ExamGroup* screen = nullptr;
    // Removes the previous exam before showing the next, so that they do not pile up. The pointer
    // is null on the first call.
    const auto open = [&](ExamType type, const exams::ExamInput& input) {
        if (screen)
            screen->remove();
        screen = &show<ExamGroup>();
        screen->initExam({type}, input);
        learner.settle();
    };

    open(ExamType::WrongTest, {});
    examinee.tapPair();
    learner.settle();
    shootAtRest("exam-sound-board");
    examinee.answerRightly();
    examinee.carryOn();
    // Typed in part and not handed in; the next `open` takes the screen away.
    examinee.type("la riv");
    shootAtRest("exam-fill-word");

    // The spaces separate the words that become chips. The first three, わたし, は and まいあさ, are
    // tapped below, which leaves the sentence half built.
    const exams::Term sentence =
        term("わたし は まいあさ しちじ に おきて、 でんしゃ で がっこう へ いきます。",
             "Every morning I get up at seven and go to school by train.");
    open(ExamType::Exam, exams::ExamParts{.exam = {0, examText(1)}, .book = {1, {sentence}}});
    examinee.answerWrongly();
    shootAtRest("exam-choose");
    examinee.carryOn();
    support::tapChips(learner, "arrayGroup", {"わたし", "は", "まいあさ"});
    learner.settle();
    shootAtRest("exam-sentence");

    open(ExamType::Word, words(3));
    shootAtRest("exam-word");
    // Each of the three words is answered once before the question about word order comes up.
    for (int word = 0; word < 3; ++word) {
        examinee.answerRightly();
        examinee.carryOn();
    }
    shootAtRest("exam-word-order");

    open(ExamType::Verbs, exams::TermLists{avoir()});
    shootAtRest("exam-verb-board");
    examinee.answerRightly();
    examinee.carryOn();
    // The third and sixth forms are wrong, ai for a and on for ont, so the judged picture shows
    // right and wrong lines together.
    examinee.type("ai\nas\nai\navons\navez\non");
    shootAtRest("exam-verb-typing");
    examinee.carryOn();
    shootAtRest("exam-verb-judged");

    open(ExamType::PhoneticUi, exams::TermLists{{sentence}});
    learner.drag("recordBtn", {1, 1});
    examinee.carryOn();
    learner.settle();
    shootAtRest("exam-dialogue");
    learner.tap("tipLabel");
    learner.open("recordBtn");
    learner.settle();
    shootAtRest("exam-dialogue-silent");
}

} // namespace tour
