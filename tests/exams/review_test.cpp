/*
 * Checks which missed questions stay in the stored book as they are answered again, and how
 * questions from an exam text sound and look. The review tests follow one path: miss questions in
 * an exam, restart, open `WrongTest`, answer, then read `wrongArray` back from storage. The book
 * keeps its order, so its entries can be compared by position with those noted before the review.
 */
#include "exams/exam_test.h"
#include "support/exam_samples.h"

namespace exams {
namespace {

using namespace support::samples;

class Review : public ExamTest {
protected:
    void answer(std::initializer_list<bool> verdicts)
    {
        for (const bool rightly : verdicts) {
            rightly ? examinee.answerRightly() : examinee.answerWrongly();
            examinee.carryOn();
        }
    }
    void reviewAfterARestart()
    {
        // The restart comes first so that the review has to work from what was saved. `WrongTest`
        // gets no material of its own, as its questions come from the book.
        restart();
        open({ExamType::WrongTest}, {});
    }
    QStringList storedBook()
    {
        QStringList answers;
        for (const auto book = saved<Questions>("wrongArray"); const ExamItem& missed : book.value())
            answers.append(missed.right);
        return answers;
    }
};

TEST_F(Review, OnlyTheCorrectedQuestionsLeaveTheBook)
{
    open({ExamType::Kana}, realKana(5));
    answer({false, false, false, false, false});
    const QStringList missed = storedBook();
    ASSERT_EQ(missed.size(), 5);

    reviewAfterARestart();
    // The verdicts fall on `missed[0]` to `missed[4]` in turn. Those at 2 and 4 are right, so 0, 1
    // and 3 remain.
    answer({false, false, true, false, true});
    EXPECT_EQ(score(), "2:3");
    examinee.carryOn();
    EXPECT_THAT(storedBook(), testing::ElementsAre(missed[0], missed[1], missed[3]));

    open({ExamType::WrongTest}, {});
    // The first question is now `missed[0]`. Correcting it and going back must store the change
    // without the end of the review being reached.
    answer({true});
    learner.pressBack();
    EXPECT_THAT(storedBook(), testing::ElementsAre(missed[1], missed[3])) << "also when it is left early";
}

TEST_F(Review, AVerbBoardIsCorrectedOnlyWithoutAWrongPair)
{
    open({ExamType::Verbs}, TermLists{avoir()});
    examinee.answerWrongly();
    EXPECT_EQ(learner.textOf("explain"), "J'ai");

    // The book holds a single board, so `mistakes` is also the size expected afterwards: one wrong
    // pair keeps the board, a run without any removes it. The order matters, since the second
    // round needs the board that the first one kept.
    for (const int mistakes : {1, 0}) {
        reviewAfterARestart();
        examinee.finish(mistakes);
        examinee.carryOn();
        EXPECT_EQ(storedBook().size(), mistakes);
    }
    open({ExamType::WrongTest}, {});
    EXPECT_TRUE(learner.sees("noQuestions"));
}

TEST_F(Review, AQuestionOfAnExamTextIsSilentAndExplainsAMiss)
{
    open({ExamType::Exam}, ExamParts{{0, examText(2)}});
    EXPECT_EQ(learner.textOf("examOptionList"), "を\nは\nに\nで");
    examinee.answerWrongly();
    EXPECT_EQ(learner.textOf("explain"), "は marks the topic.");
    EXPECT_THAT(device.speaker.played, testing::IsEmpty());

    reviewAfterARestart();
    // Option 1 is は, the second of を, は, に, で.
    learner.tap(*learner.findAll("option")[1]);
    examinee.carryOn();
    EXPECT_EQ(score(), "1:0");
}

TEST_F(Review, AnExamTextDrawsJapaneseInJapaneseGlyphsAndTheMotherLanguageInItsOwn)
{
    const auto japaneseOf = [this](const QString& control) {
        QList<bool> japanese;
        for (QQuickItem* item : learner.findAll(control))
            japanese.append(item->property("japanese").toBool());
        return japanese;
    };
    // In the first question がっこう contains kana, which makes 学生 Japanese too, while "student" is
    // not. The second has no kana in its title or options, so the same 学生 is drawn as Chinese.
    // Inside this test `text` is the parsed document and hides the fixture's `text()`.
    const auto text = toolkit::XmlDocument::parse(
        R"(<xml><exam title="「がくせい」は？" AQuestion="学生" BQuestion="がっこう" CQuestion="student" right="A"/>
                <exam title="哪个是“学生”？" AQuestion="学生" BQuestion="老师" right="A"/></xml>)");
    open({ExamType::Exam}, ExamParts{{0, text.value()}});
    EXPECT_THAT(japaneseOf("examTitle"), testing::ElementsAre(true));
    EXPECT_THAT(japaneseOf("option"), testing::ElementsAre(true, true, false))
        << "among options with kana, kanji alone are Japanese";

    examinee.answerRightly();
    examinee.carryOn();
    EXPECT_THAT(japaneseOf("examTitle"), testing::ElementsAre(false));
    EXPECT_THAT(japaneseOf("option"), testing::ElementsAre(false, false)) << "without kana, they are hanzi";
}

} // namespace
} // namespace exams
