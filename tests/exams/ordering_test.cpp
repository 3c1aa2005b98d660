/*
 * Places sentence and word chips in order and checks the verdict, when the check is offered, and
 * what sounds on the way. `place` moves chips from the pool to the answer and `takeBack` returns
 * them, both by caption, so a chip placed again goes to the end. Book exams use one fixed
 * sentence, while the word tests reopen their exam until the question has the direction they need.
 */
#include "exams/exam_test.h"
#include "support/chip_tapping.h"
#include "support/exam_samples.h"

namespace exams {
namespace {

using namespace support::samples;

class Ordering : public ExamTest {
protected:
    void place(const QString& chips)
    {
        support::tapChips(learner, "centerGroup/arrayGroup", chips.split(' '));
    }
    void takeBack(const QString& chip) { support::tapChips(learner, "centerGroup/answerGroup", {chip}); }

    /// Opens exams of four words until one has its ordering question in the wanted direction.
    void openWordOrder(Direction direction)
    {
        // A wrong direction is left with the back button and the exam opened afresh. The loop has
        // no limit and ends only when the wanted direction turns up.
        for (;; learner.pressBack()) {
            open({ExamType::Word}, words(4));
            goOnTo(QuestionKind::WordArray);
            if (engine().localPractise == direction)
                return;
        }
    }

    const Term sentence = term("すもも も もも も ももです", "Plums and peaches are both peaches.");
};

TEST_F(Ordering, OnlyTheWholeSentenceInItsOrderIsRight)
{
    open({ExamType::Book}, Terms(3, sentence));
    EXPECT_EQ(learner.textOf("centerGroup/dialogue"), sentence.cSub);
    // The first answer lacks the closing ももです; the second has all five chips with すもも and もも
    // exchanged. Two misses and one right answer from three copies of the sentence give "1:2".
    for (const char* wrong : {"すもも も もも も", "もも も すもも も ももです"}) {
        place(wrong);
        examinee.carryOn();
        EXPECT_EQ(learner.textOf("explain"), sentence.eSub);
        examinee.carryOn();
    }
    place(sentence.eSub);
    examinee.carryOn();
    EXPECT_EQ(score(), "1:2");

    takeBack("もも");
    EXPECT_EQ(support::chipsIn(learner, "centerGroup/answerGroup").join(' '), sentence.eSub);
    EXPECT_EQ(action(), text("exam.e"));
}

TEST_F(Ordering, TheCheckIsOfferedWhileAChipIsPlaced)
{
    open({ExamType::Book}, Terms{sentence});
    EXPECT_FALSE(canAct());
    place("もも");
    EXPECT_TRUE(canAct());
    takeBack("もも");
    EXPECT_FALSE(canAct());

    EXPECT_EQ(sound(), "");
    learner.tap("dialogue");
    EXPECT_EQ(sound(), sentence.mp3);
}

TEST_F(Ordering, ChipsThatAreTooWideOrNeedAnExtraRowAreAllJudged)
{
    const Term wide = term(QString("あ").repeated(40) + " の " + QString("い").repeated(40) + " が", "wide");
    open({ExamType::Book}, Terms{wide});
    // が is placed first, taken back and placed last, so the answer ends up in order although the
    // rows had to be laid out again.
    place("が " + wide.eSub.chopped(2));
    takeBack("が");
    learner.settle();
    place("が");
    examinee.carryOn();
    EXPECT_EQ(score(), "1:0");
}

TEST_F(Ordering, MeaningsAreOrderedSilentlyUnderWordsThatSound)
{
    openWordOrder(Direction::WordToCn);
    EXPECT_EQ(learner.textOf("dialogue"), "あし,いぬ,うみ,えき");
    // Emptied before the chips are placed, so that a sound made by a chip would show up as an
    // extra entry in the list.
    device.speaker.played.clear();
    place("foot dog sea station");
    learner.tap("dialogue");
    learner.wait(10s);
    EXPECT_THAT(device.speaker.played,
                testing::ElementsAre(words(4)[0].mp3, words(4)[1].mp3, words(4)[2].mp3, words(4)[3].mp3));
    examinee.carryOn();
    EXPECT_EQ(score(), "5:0");
}

TEST_F(Ordering, WordsSoundAsTheyAreOrderedUnderSilentMeanings)
{
    openWordOrder(Direction::CnToWord);
    EXPECT_EQ(learner.textOf("dialogue"), "foot,dog,sea,station");
    EXPECT_FALSE(learner.sees("dialogue/sound"));
    learner.tap("dialogue");
    EXPECT_EQ(sound(), "");

    // The last chip, えき, is heard last. うみ sounds when taken back, and placing it again puts it
    // behind えき, which makes the answer wrong and brings up the explanation.
    place("あし うみ いぬ えき");
    EXPECT_EQ(sound(), words(4)[3].mp3);
    takeBack("うみ");
    EXPECT_EQ(sound(), words(4)[2].mp3);
    place("うみ");
    examinee.carryOn();
    EXPECT_EQ(learner.textOf("explain"), "あし,いぬ,うみ,えき\nfoot,dog,sea,station");
}

} // namespace
} // namespace exams
