/*
 * Plays kana exams through a simulated learner and checks what the screen shows, what sounds and
 * how the score moves. A test opens an exam with the shared fixture, acts through `examinee` or
 * directly through `learner`, and reads the outcome from controls found by name. Choice questions
 * take their expected values from `question()`, so they hold whichever kana is asked. The matching
 * tests first collect the open left-hand cards, and the handwriting tests also read pixels from a
 * screenshot.
 */
#include "exams/exam_test.h"
#include "support/scene.h"

namespace exams {
namespace {

using Look = MatchButton::Look;
using Side = MatchButton::Side;
using support::Examinee;

const QString rightSound = "Asset/Exam/right.mp3";

using ReadingChoice = ExamTest;

TEST_F(ReadingChoice, TheLastPickIsJudgedAndThenNothingCanBePicked)
{
    open({ExamType::Kana}, realKana(5));
    EXPECT_EQ(learner.textOf("examTitle"), question().rightAc->eSub);
    EXPECT_FALSE(canAct());
    learner.tap("soundBtn");
    EXPECT_EQ(sound(), question().rightAc->mp3);

    // The wrong option is picked first, then the right one. The loop below goes over every option,
    // so it would also catch a first pick that stayed selected beside the second.
    examinee.pickOption(false);
    examinee.pickOption(true);
    EXPECT_EQ(sound(), question().rightAc->mp3);
    QStringList selected;
    for (const QQuickItem* option : learner.findAll("option")) {
        if (option->property("hasSelect").toBool())
            selected.append(option->property("text").toString());
    }
    EXPECT_THAT(selected, testing::ElementsAre(question().rightAc->cSub));
    EXPECT_EQ(action(), text("exam.b"));

    learner.tap("sureBtn");
    // After the verdict a tap on an option must change nothing: the last sound is still that of
    // the verdict, not a kana.
    learner.tap(*learner.findAll("centerGroup/option").first());
    EXPECT_EQ(sound(), rightSound);
    EXPECT_EQ(learner.textOf("verdict"), text("examScreen.right"));
    EXPECT_EQ(action(), text("exam.e"));
}

TEST_F(ReadingChoice, AWrongAnswerShowsTheTipAsAPictureOrAsText)
{
    open({ExamType::Kana}, realKana(5));
    examinee.answerWrongly();
    EXPECT_EQ(learner.textOf("verdict"), text("exam.a"));
    EXPECT_EQ(pictureOf("explainImg"), "Asset/enJp/" + question().rightAc->cSub + ".jpg");
    EXPECT_FALSE(learner.sees("explain"));

    startIn("fr");
    open({ExamType::Kana}, realKana(5));
    examinee.answerWrongly();
    EXPECT_EQ(learner.textOf("explain"), question().right);
    EXPECT_FALSE(learner.sees("explainImg"));
}

TEST_F(ReadingChoice, AChallengeLetsOnlyTheOptionsSound)
{
    open({ExamType::BreakKana}, realKana(5));
    EXPECT_FALSE(learner.sees("soundBtn"));
    examinee.pickOption(true);
    EXPECT_EQ(sound(), question().rightAc->mp3);
}

class Board : public ExamTest {
protected:
    // Has to run before a test uses `left`, which is a snapshot of the cards open at this moment.
    // An index therefore keeps naming the same card after its pair is spent.
    void openBoard(ExamType type)
    {
        open({type}, realKana(5));
        goOnTo(QuestionKind::WordMatch);
        left = examinee.openCards(Side::Left);
    }
    static Look lookOf(const QQuickItem* card) { return Examinee::cardOf(*card).look(); }
    static const Card& dataOf(const QQuickItem* card) { return Examinee::cardOf(*card).btnData(); }

    QList<QQuickItem*> left;
};

TEST_F(Board, TheSelectionMovesWithinAColumnAndASecondTapDropsIt)
{
    openBoard(ExamType::Kana);
    // Both taps fall in the same column, so the second moves the selection instead of forming a
    // pair.
    learner.tap(*left[0]);
    learner.tap(*left[1]);
    EXPECT_EQ(lookOf(left[0]), Look::Normal);
    EXPECT_EQ(lookOf(left[1]), Look::Select);
    EXPECT_EQ(sound(), dataOf(left[1]).data->mp3);

    learner.settle();
    learner.tap(*left[1]);
    EXPECT_EQ(lookOf(left[1]), Look::Normal);
    EXPECT_EQ(sound(), "");
    EXPECT_FALSE(canAct());
}

TEST_F(Board, RightPairsAreSpentWithTheirReadingsAndTheFifthEndsTheBoard)
{
    openBoard(ExamType::Kana);
    examinee.tapPair();
    // `tapPair()` has spent `left[0]`, so this tap must select nothing; otherwise the kana of the
    // card would replace the sound of the right pair.
    learner.tap(*left[0]);
    EXPECT_EQ(sound(), "Asset/music/clean.mp3");
    learner.settle();
    EXPECT_TRUE(learner.reads(dataOf(left[0]).text + '(' + dataOf(left[0]).data->cSub + ')'));
    EXPECT_FALSE(canAct());

    examinee.answerRightly();
    EXPECT_EQ(sound(), rightSound);
    EXPECT_EQ(action(), text("exam.e"));
    EXPECT_EQ(score(), "6:0");
}

TEST_F(Board, AWrongPairBlocksTheBoardUntilTheLearnerContinues)
{
    openBoard(ExamType::KanaExam);
    examinee.tapPair();
    // The partner is looked up before the wrong pair is tapped, so that the test knows which
    // right-hand card will be hit. Its kana is the one expected to sound, while the tip belongs to
    // `left[1]`.
    const QQuickItem& tapped = examinee.partnerOf(*left[1], false);
    examinee.tapPair(false);
    EXPECT_EQ(sound(), dataOf(&tapped).data->mp3);
    EXPECT_EQ(pictureOf("explainImg"), dataOf(left[1]).right);
    EXPECT_FALSE(learner.sees("card"));

    learner.tap("sureBtn");
    EXPECT_EQ(sound(), "");
    // Tapped without settling first, so the new selection meets the fading of the wrong pair and
    // must outlast it.
    learner.tap(*left[1]);
    learner.settle();
    EXPECT_EQ(lookOf(left[0]), Look::Disable);
    EXPECT_EQ(lookOf(left[1]), Look::Select) << "picked again while it faded";
    EXPECT_EQ(lookOf(&tapped), Look::Normal);
    // The score spans the whole exam: only one right pair was tapped here, and the rest of the
    // five were earned on the way to the board.
    EXPECT_EQ(score(), "5:1");
}

TEST_F(Board, InAChallengeOnlyAWrongPairSoundsAKanaAndThatIsTheFirst)
{
    openBoard(ExamType::BreakKana);
    learner.tap(*left[0]);
    EXPECT_EQ(sound(), "");
    // The second card completes the wrong pair, yet the kana heard is that of `left[0]`. In
    // `KanaExam` the same mistake sounds the second card.
    learner.tap(examinee.partnerOf(*left[0], false));
    EXPECT_EQ(sound(), dataOf(left[0]).data->mp3);
    EXPECT_EQ(learner.textOf("explain"), dataOf(left[0]).data->practiseTxt);
}

class Handwriting : public ExamTest {
protected:
    // `offset` counts from the middle of the pad. The scene position serves directly as a pixel
    // position, and the colour must match exactly, so choose points well inside a stroke, not on
    // its blended edge.
    bool isInkedAt(QPointF offset)
    {
        const QPointF middle = support::scene::rectOf(&learner.find("handWriteArea")).center();
        return learner.screenshot().pixelColor((middle + offset).toPoint()) == QColor(0xFEA700);
    }
};

TEST_F(Handwriting, InkFollowsTheFingerOnThePadUntilItIsCleared)
{
    open({ExamType::WriteKana}, realKana(2));
    EXPECT_FALSE(canAct());
    // Measured from the middle, the finger goes to (60, 0), (60, -400), (-100, -400) and (-100,
    // 40), leaving the pad at the top and coming back further left. (30, 0) lies on the first leg
    // and (-100, 20) on the last.
    learner.press("handWriteArea");
    learner.moveBy({60, 0});
    learner.moveBy({0, -400});
    learner.moveBy({-160, 0});
    learner.moveBy({0, 440});
    learner.release();

    EXPECT_TRUE(isInkedAt({30, 0}));
    EXPECT_TRUE(isInkedAt({-100, 20}));
    EXPECT_FALSE(isInkedAt({-20, -100})) << "no line joins where the finger left and came back";

    learner.tap("clearBtn");
    EXPECT_FALSE(isInkedAt({30, 0}));
    learner.tap("handWriteArea");
    EXPECT_TRUE(isInkedAt({0, 0})) << "a tap leaves a dot";
    learner.tap("clearBtn");
    // Clearing the pad does not withdraw the check once something has been drawn.
    EXPECT_TRUE(canAct());
}

TEST_F(Handwriting, TheHintShowsTheModelAndItsClipsWhileItIsHeld)
{
    open({ExamType::WriteKana}, realKana(2, 45));
    EXPECT_FALSE(learner.sees("tipGroup"));
    learner.press("hintBtn");
    EXPECT_EQ(pictureOf("tipImg"), "Asset/jpWrite/11-1.jpg");
    EXPECT_EQ(learner.findAll("strokeClip").size(), 2);
    learner.release();
    EXPECT_FALSE(learner.sees("tipGroup"));
    EXPECT_THAT(learner.findAll("strokeClip"), testing::IsEmpty());

    examinee.answerRightly();
    examinee.carryOn();
    // The second kana is hinted by text without clips, where the first had a picture and two
    // clips.
    learner.drag("hintBtn", {0, -200});
    EXPECT_EQ(learner.textOf("tipGroup"), "が*ガ*ga") << "a press that ends elsewhere leaves it shown";
    EXPECT_THAT(learner.findAll("strokeClip"), testing::IsEmpty());
}

TEST_F(Handwriting, ConfirmingCountsAsRightAndShowsTheModelWithoutAVerdict)
{
    open({ExamType::WriteKana}, realKana(2));
    EXPECT_EQ(learner.textOf("dialogue"), "a");
    learner.tap("handWriteArea");
    examinee.carryOn();
    EXPECT_EQ(sound(), rightSound);
    EXPECT_TRUE(learner.sees("tipGroup"));
    EXPECT_FALSE(learner.sees("verdict"));
    EXPECT_EQ(score(), "1:0");

    learner.tap("dialogue");
    EXPECT_EQ(sound(), "Asset/kana/sound/a.mp3");
    // Once confirmed, touching the pad must not bring the check back; the action still leads on.
    learner.tap("handWriteArea");
    EXPECT_EQ(action(), text("exam.e"));
    examinee.carryOn();
    EXPECT_EQ(learner.textOf("dialogue"), "i");
    EXPECT_FALSE(canAct());
}

} // namespace
} // namespace exams
