/*
 * Plays exams on the whole screen and checks what the learner sees and hears and what the engine
 * keeps. A test opens an exam, answers through examinee, taps and reads through learner, and looks
 * behind the screen through engine(). Answering and carrying on are separate steps, and many
 * checks sit between the two. isClosed turns true when the screen asks to be taken away, and
 * opening another exam resets it.
 */
#include "exams/exam_test.h"

namespace exams {
namespace {

using ExamScreen = ExamTest;

// One way for an exam to end: the type, the number of kana and the mistakes that lead there, then
// what the result panel shows and what the engine holds after closing.
struct Ending {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    ExamType type;
    int kana;
    int mistakes;
    const char* text;
    const char* picture;
    // Mistakes are weighed against all questions, boards included: 2 of 10 still gives 3, but 3 of
    // 10 gives 0. It does not tell whether the exam was passed: 25 kana make 30 questions, so 3
    // mistakes rate 2 although the challenge has failed, and ChapterWritten ends with 0 without a
    // mistake.
    unsigned rating;
    // False just for the failed challenge; the other exams count as finished even when the panel
    // shows a failure.
    bool isFinished;
};

class ExamEnding : public ExamTest, public testing::WithParamInterface<Ending> {};

TEST_P(ExamEnding, TheResultPanelTellsHowItWent)
{
    const Ending& expected = GetParam();
    open({expected.type}, realKana(expected.kana));
    examinee.finish(expected.mistakes);

    EXPECT_EQ(learner.textOf("showStr"), text(expected.text));
    EXPECT_EQ(pictureOf("celebrateGroup/img"), QString("Asset/ExamState/") + expected.picture);
    EXPECT_EQ(learner.textOf("wrongLabel").toInt(), expected.mistakes);
    EXPECT_EQ(action(), text("exam.gg"));

    // Leaves the result panel, which closes the exam; the rating and the finished flag are read
    // after that.
    examinee.carryOn();
    EXPECT_TRUE(isClosed);
    EXPECT_EQ(engine().isFinishExam(), expected.isFinished);
    EXPECT_EQ(engine().getExamRate(), expected.rating);
}

// Eight kana make ten questions.
INSTANTIATE_TEST_SUITE_P(
    , ExamEnding,
    testing::Values(Ending{"Perfect", ExamType::KanaExam, 8, 0, "exam.aa", "exam1.png", 1, true},
                    Ending{"ATenthWrong", ExamType::KanaExam, 8, 1, "exam.bb", "exam2.png", 2, true},
                    Ending{"AFifthWrong", ExamType::KanaExam, 8, 2, "exam.cc", "exam3.png", 3, true},
                    Ending{"TooManyWrong", ExamType::KanaExam, 8, 3, "exam.z", "fail.png", 0, true},
                    Ending{"ChallengePassed", ExamType::BreakKana, 8, 2, "exam.cc", "exam3.png", 3, true},
                    Ending{"ChallengeFailed", ExamType::BreakKana, 25, 3, "exam.z", "fail.png", 2, false},
                    Ending{"RowPassed", ExamType::Kana, 5, 1, "exam.y", "testFinish.jpg", 3, true},
                    Ending{"RowFailed", ExamType::Kana, 5, 2, "exam.x", "fail.png", 0, true},
                    Ending{"RowWritten", ExamType::WriteKana, 3, 0, "exam.y", "testFinish.jpg", 1, true},
                    Ending{"ChapterWritten", ExamType::KanaWriteExam, 3, 0, "exam.y", "testFinish.jpg", 0,
                           true}),
    [](const auto& info) { return info.param.name; });

TEST_F(ExamScreen, ProgressCountsTheQuestionInTheCentre)
{
    ExamGroup& screen = open({ExamType::Kana}, realKana(3));
    // Three kana and their board make four questions, and the first counts as soon as it is shown:
    // 1 / 4 = 0.25.
    EXPECT_EQ(screen.progress()->progress(), 0.25);
    EXPECT_EQ(score(), "0:0");

    examinee.answerRightly();
    // An answer alone does not move the bar. Only carrying on brings the second question to the
    // centre: 2 / 4 = 0.5.
    EXPECT_EQ(screen.progress()->progress(), 0.25);
    examinee.carryOn();
    EXPECT_EQ(screen.progress()->progress(), 0.5);

    examinee.finish(1);
    EXPECT_EQ(screen.progress()->progress(), 1);
    EXPECT_EQ(score(), "3:1");
}

TEST_F(ExamScreen, AChallengeThatFailsOnItsLastBoardIsNotFinished)
{
    open({ExamType::BreakKana}, realKana(5));
    goOnTo(QuestionKind::WordMatch);
    // Two mistakes are allowed and the third fails the challenge. All three fall on one board,
    // which stays on the screen because its pairs are still unfinished.
    for (int mistake = 0; mistake < 3; ++mistake) {
        EXPECT_FALSE(engine().isBreakFail());
        examinee.answerWrongly();
        examinee.carryOn();
    }
    EXPECT_TRUE(engine().isBreakFail());
    EXPECT_TRUE(learner.sees("board"));

    examinee.finish();
    EXPECT_EQ(learner.textOf("showStr"), text("exam.z"));
    EXPECT_FALSE(engine().isFinishExam());
    // What is missed in a challenge does not enter the book.
    EXPECT_THAT(engine().wrongAc(), testing::IsEmpty());
}

TEST_F(ExamScreen, TheIntroStartsOrDeclinesAChallenge)
{
    // The last argument puts the intro in front of the exam, and no option may show until goOn is
    // tapped. The exam is opened three times, to start it, to decline by the button and to decline
    // by the back key.
    open({ExamType::BreakKana}, realKana(5), true);
    EXPECT_TRUE(learner.reads(text("breakTip.a")));
    EXPECT_FALSE(learner.sees("option"));
    learner.tap("breakTip/goOn");
    examinee.answerRightly();
    EXPECT_EQ(score(), "1:0");

    open({ExamType::BreakKana}, realKana(5), true);
    learner.tap("breakTip/leave");
    EXPECT_TRUE(isClosed);

    open({ExamType::BreakKana}, realKana(5), true);
    learner.pressBack();
    EXPECT_TRUE(isClosed);
    EXPECT_FALSE(engine().isFinishExam());
}

TEST_F(ExamScreen, ARatedExamAsksBeforeTheLearnerLeaves)
{
    open({ExamType::KanaExam}, realKana(5));
    // The learner stays twice, once by the back key and once by the button, and both ways have to
    // bring back the controls that the panel hid.
    for (const bool byKey : {true, false}) {
        learner.open("examGroup/close");
        EXPECT_TRUE(learner.reads(text("breakTip.f")));
        EXPECT_FALSE(learner.sees("soundBtn"));
        byKey ? learner.pressBack() : learner.tap("leaveGroup/goOn");
        learner.settle();
        EXPECT_FALSE(learner.sees("leaveGroup"));
        EXPECT_TRUE(learner.sees("soundBtn"));
    }

    // Here the back key only brings up the panel; the exam closes when leave is tapped.
    learner.pressBack();
    learner.settle();
    EXPECT_FALSE(isClosed);
    learner.tap("leaveGroup/leave");
    EXPECT_TRUE(isClosed);
    EXPECT_FALSE(engine().isFinishExam());
}

TEST_F(ExamScreen, AnUnratedOrEndedExamClosesAtOnceAndFallsSilent)
{
    open({ExamType::Kana}, realKana(5));
    learner.tap("soundBtn");
    // If nothing were playing yet, the silence after closing would prove nothing.
    ASSERT_NE(sound(), "");
    learner.pressBack();
    EXPECT_TRUE(isClosed);
    EXPECT_EQ(sound(), "");

    // This type asks before leaving while it runs, but not once its result is shown.
    open({ExamType::KanaExam}, realKana(3));
    examinee.finish();
    learner.tap("examGroup/close");
    EXPECT_TRUE(isClosed);
    EXPECT_TRUE(engine().isFinishExam());
}

TEST_F(ExamScreen, StayingReturnsToABoardThatAWrongPairBlocks)
{
    open({ExamType::KanaExam}, realKana(3));
    goOnTo(QuestionKind::WordMatch);
    examinee.answerWrongly();
    learner.pressBack();
    learner.settle();
    learner.open("leaveGroup/goOn");

    // The wrong pair still waits for carryOn, so closing the panel must not bring the cards back
    // with the other controls.
    EXPECT_FALSE(learner.sees("card"));
    examinee.carryOn();
    EXPECT_TRUE(learner.sees("card"));
}

TEST_F(ExamScreen, DoubleTapsAndTapsDuringASlideDoNothing)
{
    ExamGroup& screen = open({ExamType::Kana}, realKana(3));
    // The places are taken before anything moves, so that the later taps hit the same points of
    // the scene even while the controls slide.
    const QPointF button = learner.find("sureBtn").mapToScene({40, 20});
    const QPointF option = learner.find("option").mapToScene({40, 20});
    const QPointF close = learner.find("examGroup/close").mapToScene({20, 20});

    examinee.pickOption(true);
    // The first tap confirms the option. If the second, 120 ms later on the same spot, were
    // accepted, it would carry on and the verdict would be gone.
    learner.tapAt(button);
    learner.wait(120ms);
    learner.tapAt(button);
    learner.settle();
    EXPECT_TRUE(learner.sees("verdict"));

    // Starts the slide to the next question. A tap that got through would close the exam, pick an
    // option and so enable the button, or move the progress beyond 2 / 4.
    learner.tapAt(button);
    learner.wait(300ms);
    for (const QPointF point : {button, option, close})
        learner.tapAt(point);
    learner.settle();
    EXPECT_FALSE(isClosed);
    EXPECT_FALSE(canAct());
    EXPECT_EQ(score(), "1:0");
    EXPECT_EQ(screen.progress()->progress(), 0.5);
}

TEST_F(ExamScreen, AListThatIsTooShortSaysSoAndFinishesNothing)
{
    // The numbers count kana: two are still too few for a KanaExam, which needs three.
    const std::pair<ExamType, int> cases[] = {
        {ExamType::BreakKana, 0}, {ExamType::KanaExam, 2}, {ExamType::WriteKana, 0}};
    for (const auto& [type, count] : cases) {
        open({type}, realKana(count), type == ExamType::BreakKana);
        EXPECT_TRUE(learner.reads(text("examScreen.noQuestions")));
        examinee.carryOn();
        EXPECT_TRUE(isClosed);
        EXPECT_FALSE(engine().isFinishExam());
        // All exams share one engine, so a rating left by an earlier one could show up here.
        EXPECT_EQ(engine().getExamRate(), 0u);
    }
}

TEST_F(ExamScreen, TheBookKeepsEachMissedQuestionOnceAndOutlivesARestart)
{
    open({ExamType::Kana}, realKana(3));
    // Opening the exam already stores a book, which is empty and not absent.
    EXPECT_THAT(saved<Questions>("wrongArray"), testing::Optional(testing::IsEmpty()));
    const QString missed = question().rightAc->eSub;
    examinee.answerWrongly();
    examinee.carryOn();
    goOnTo(QuestionKind::WordMatch);
    examinee.finish(2);
    // Four questions give six counts: one kana missed, two right, then a board with two wrong
    // pairs that is completed in the end.
    EXPECT_EQ(score(), "3:3");

    restart();
    const Questions& book = engine().wrongAc();
    // The board was missed twice but is kept once, and the newest entry comes first.
    ASSERT_EQ(book.size(), 2);
    EXPECT_EQ(book[0].type, QuestionKind::WordMatch);
    EXPECT_EQ(book[1].rightAc->eSub, missed);
    EXPECT_TRUE(book[1].isWrong);
    EXPECT_THAT(book[1].ac, testing::Contains(book[1].rightAc));
}

} // namespace
} // namespace exams
