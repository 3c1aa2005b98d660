/*
 * Checks questions that are answered by ear or by voice: a board of sound tiles, and dialogues
 * recorded line by line. The dialogue tests hold the record button for a while, release it, and
 * compare the list of played sounds with the order expected. `heard()` empties that list before it
 * waits, so whatever sounded earlier has to be checked before it is called. Later tests break a
 * take off through denied permission, a release elsewhere or the back button.
 */
#include "exams/exam_test.h"
#include "support/exam_samples.h"
#include "support/scene.h"

namespace exams {
namespace {

using namespace support::samples;
using support::Examinee;
using testing::ElementsAre;
using testing::IsEmpty;

using SoundBoard = ExamTest;

TEST_F(SoundBoard, AWrongPairIsCountedAndTheBoardGoesOn)
{
    review({missedSoundBoard()});
    QQuickItem& tile = *examinee.openCards(MatchButton::Side::Left).first();
    const Term& word = *Examinee::cardOf(tile).btnData().data;
    EXPECT_FALSE(learner.reads(word.eSub));

    // Unlike on a kana board, a wrong pair needs no confirmation here, and the next pair can be
    // tapped at once.
    examinee.tapPair(false);
    EXPECT_EQ(score(), "0:1");
    EXPECT_FALSE(canAct());

    // The partner goes first so that the tile completes the pair; the sound expected is then that
    // of the tile's own word.
    learner.tap(examinee.partnerOf(tile));
    learner.tap(tile);
    EXPECT_EQ(sound(), word.mp3) << "in place of the sound of a right pair";
    learner.settle();
    EXPECT_TRUE(learner.reads(word.eSub + '(' + word.cSub + ')'));

    examinee.answerRightly();
    // The finished board adds one right answer, however many pairs it took.
    EXPECT_EQ(score(), "1:1");
    EXPECT_EQ(action(), text("exam.e"));
}

class Dialogues : public ExamTest {
protected:
    void record(support::Duration length = 500ms)
    {
        learner.press("recordBtn");
        learner.wait(length);
        learner.release();
    }
    /// What is heard from now on, until all is quiet.
    QStringList heard()
    {
        device.speaker.played.clear();
        learner.wait(10s);
        return device.speaker.played;
    }
    qsizetype answers() { return learner.findAll("answerBubble").size(); }
    QStringList headings()
    {
        QStringList texts;
        for (const QQuickItem* heading : learner.findAll("heading"))
            texts.append(heading->property("text").toString());
        return texts;
    }

    const Terms lines = dialogue(2);
};

TEST_F(Dialogues, LinesAreHeardAndRecordedAndThenRecordedAndHeard)
{
    ExamGroup& screen = open({ExamType::PhoneticUi}, TermLists{lines});
    EXPECT_THAT(device.speaker.played, ElementsAre(lines[0].mp3));
    EXPECT_FALSE(learner.sees("rightLabel"));
    EXPECT_EQ(action(), text("exam.f"));
    // In the first part a line cannot be passed until it has been recorded, and the recording
    // alone is played back.
    for (int line = 0; line < 2; ++line) {
        EXPECT_FALSE(canAct());
        record();
        EXPECT_THAT(heard(), ElementsAre("recording"));
        examinee.carryOn();
    }

    EXPECT_THAT(headings(), ElementsAre(text("exam.n"), text("exam.p")));
    EXPECT_EQ(screen.progress()->progress(), 0.75);
    EXPECT_EQ(sound(), "");
    EXPECT_EQ(learner.findAll("modelBubble/sound").size(), 2);
    // In the second part the model follows the recording. Both takes are of the same line, so they
    // reveal one more model sound, 3 in all and not 4.
    for (int take = 0; take < 2; ++take) {
        record();
        EXPECT_THAT(heard(), ElementsAre("recording", lines[0].mp3));
    }
    EXPECT_EQ(learner.findAll("modelBubble/sound").size(), 3);

    examinee.carryOn();
    learner.settle();
    // Scrolls away from the end so that the next take has to bring its own bubble back into sight.
    learner.drag("soundScroller", {0, 300});
    learner.settle();
    EXPECT_TRUE(learner.reads(text("exam.n"))) << "after scrolling back";
    record();
    // Two answers from the first part, two takes of one line and this take make five.
    learner.waitUntil([this] { return answers() == 5; });
    learner.settle();
    EXPECT_TRUE(support::scene::isInSight(learner.findAll("answerBubble").last()));
    EXPECT_EQ(action(), text("exam.gg"));
    examinee.carryOn();
    EXPECT_TRUE(isClosed);
}

TEST_F(Dialogues, ASingleLineEndsOnTheResultPanel)
{
    open({ExamType::RecordUi}, TermLists{dialogue(1)});
    EXPECT_THAT(headings(), ElementsAre(text("exam.o")));
    record();
    examinee.carryOn();
    EXPECT_EQ(learner.textOf("showStr"), text("exam.w"));
}

TEST_F(Dialogues, ARecordingThatIsCutShortDoesNotRevealTheNextLine)
{
    open({ExamType::RecordUi}, TermLists{lines});
    record(3s);
    learner.settle();
    // Carrying on cuts off the playback of the long take. If what follows a playback still ran,
    // the model of the next line would be heard besides the one tapped here.
    examinee.carryOn();
    learner.tap(*learner.findAll("modelBubble").first());
    EXPECT_THAT(heard(), ElementsAre(lines[0].mp3));
}

TEST_F(Dialogues, SilentReadingAnswersWithTheModel)
{
    open({ExamType::RecordUi}, TermLists{lines});
    // The label switches silent reading on: the record button then leaves the microphone closed
    // and the model's sound stands in for a recording. A second tap switches it off again.
    learner.tap("tipLabel");
    EXPECT_EQ(learner.textOf("tipLabel"), text("examScreen.recordAgain"));
    learner.press("recordBtn");
    EXPECT_FALSE(device.microphone.isOpen());
    learner.release();
    EXPECT_THAT(heard(), ElementsAre(lines[0].mp3));
    EXPECT_TRUE(canAct());

    learner.tap("tipLabel");
    record();
    // The silent answer counts as well as the recorded one.
    EXPECT_EQ(answers(), 2);
    EXPECT_THAT(heard(), testing::Contains("recording"));
}

TEST_F(Dialogues, ATakeEndsWhereverItIsReleasedAndAnEmptyOneIsNoAnswer)
{
    open({ExamType::RecordUi}, TermLists{lines});
    device.microphone.permitted = false;
    record();
    // Permission arrives only after the button was released, so it must not start a take that
    // nobody would end.
    device.microphone.grant();
    EXPECT_EQ(answers(), 0);
    EXPECT_FALSE(canAct() || device.microphone.isOpen());

    learner.drag("recordBtn", {0, -300});
    EXPECT_EQ(answers(), 1);
    EXPECT_FALSE(device.microphone.isOpen());
}

TEST_F(Dialogues, ClosingDuringATakeFreesTheMicrophoneAndThePlayer)
{
    open({ExamType::RecordUi}, TermLists{lines});
    learner.press("recordBtn");
    learner.wait(200ms);
    learner.pressBack();
    EXPECT_FALSE(device.microphone.isOpen());
    // This release reaches a screen that is already closed and must play nothing. The exam opened
    // next then shows that the player can be used again.
    learner.release();
    EXPECT_THAT(heard(), IsEmpty());

    open({ExamType::Kana}, realKana(3));
    learner.tap("soundBtn");
    EXPECT_NE(sound(), "");
}

} // namespace
} // namespace exams
