/*
 * Checks the lists of questions made from kana and the rating of an exam, without opening an exam
 * screen. listOf hands the type and the kana to questionList, and askedIn and readingsOf reduce
 * the result to the kana that are asked. Where the order is shuffled, the tests compare contents
 * or rules and not an exact sequence. The rating is tested on plain numbers.
 */
#include "exams/engine/rating.h"
#include "exams/lists/question_list.h"
#include "support/app_test.h"
#include "support/real_kana.h"

namespace exams {
namespace {

using support::realKana;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class KanaLists : public support::AppTest {
protected:
    void SetUp() override { startIn("en"); }

    Questions listOf(ExamType type, const records::KanaList& kana)
    {
        return questionList({type}, kana, {}, random);
    }

    // Boards have no right answer here and are skipped, so a place in the result counts the kana
    // asked and not the questions.
    static QList<TermRef> askedIn(const Questions& questions)
    {
        QList<TermRef> asked;
        for (const ExamItem& question : questions) {
            if (question.rightAc)
                asked.append(question.rightAc);
        }
        return asked;
    }

    static QString readingsOf(const Questions& questions)
    {
        QStringList readings;
        for (const TermRef& kana : askedIn(questions))
            readings.append(kana->cSub);
        return readings.join(' ');
    }

    // The fixed seed keeps the shuffles the same from run to run; with a free one, a shuffle could
    // by chance return the order it was given.
    toolkit::Random random{7};
};

TEST_F(KanaLists, ABoardFollowsEveryFifthKanaAndTheLast)
{
    // Seven kana get boards after the fifth and the seventh. With five or ten, the last kana is
    // also a fifth one and a single board follows. Fewer than three give no questions at all.
    const std::pair<int, const char*> cases[] = {
        {0, ""},         {2, ""},          {3, "qqqB"},          {5, "qqqqqB"},
        {6, "qqqqqBqB"}, {7, "qqqqqBqqB"}, {10, "qqqqqBqqqqqB"}, {12, "qqqqqBqqqqqBqqB"}};
    for (const auto& [count, expected] : cases) {
        QString shape;
        for (const ExamItem& question : listOf(ExamType::KanaExam, realKana(count)))
            shape += question.type == QuestionKind::WordMatch ? 'B' : 'q';
        EXPECT_EQ(shape, expected);
    }
}

TEST_F(KanaLists, OptionsAreTheFirstThreeKanaAndThenThoseAskedBefore)
{
    Questions questions = listOf(ExamType::Kana, realKana(46));
    // Without the boards, questions[index] and asked[index] belong together.
    questions.removeIf([](const ExamItem& question) { return question.type == QuestionKind::WordMatch; });
    const QList<TermRef> asked = askedIn(questions);
    QSet<qsizetype> placesOfTheRightOption;

    for (qsizetype index = 0; index < asked.size(); ++index) {
        QList<TermRef> options = questions[index].ac;
        placesOfTheRightOption.insert(options.indexOf(asked[index]));
        // The first three questions share the same three options, since too few kana have been
        // asked before them.
        if (index < 3) {
            EXPECT_THAT(options, UnorderedElementsAreArray(asked.first(3)));
            continue;
        }
        // From the fourth on, the options are the right one, the one asked just before and one
        // from further back. At index 3 these are asked[3], asked[2] and either asked[0] or
        // asked[1].
        EXPECT_TRUE(options.removeOne(asked[index]) && options.removeOne(asked[index - 1]));
        EXPECT_THAT(options, ElementsAre(testing::AnyOfArray(asked.first(index - 1))));
    }
    // Over all questions the right option has to turn up in each of the three places.
    EXPECT_EQ(placesOfTheRightOption, QSet<qsizetype>({0, 1, 2}));
}

TEST_F(KanaLists, AShortBoardIsFilledWithTheReadingsOfTheFirstKana)
{
    const Questions questions = listOf(ExamType::BreakKana, realKana(7));
    const QList<TermRef> asked = askedIn(questions);
    const ExamItem& board = questions.last();
    // Seven kana leave two for the last board, asked[5] and asked[6], so three of its five rows
    // have to be filled.
    ASSERT_EQ(board.allNum, 5);

    for (const int row : {0, 1}) {
        // A kana of the board's own is split at the slash of eSub, one part on each side.
        EXPECT_EQ(board.leftArray[row].text + '/' + board.rightArray[row].text, asked[5 + row]->eSub);
        EXPECT_EQ(board.rightArray[row].rightStr, asked[5 + row]->practiseTxt);
    }
    // The filling rows take asked[0] to asked[2] and pair the reading with the whole eSub.
    for (const int row : {2, 3, 4}) {
        const Term& kana = *asked[row - 2];
        EXPECT_EQ(board.leftArray[row].text, kana.cSub);
        EXPECT_EQ(board.rightArray[row].text, kana.eSub);
        EXPECT_EQ(board.leftArray[row].right, kana.eSub + '\n' + kana.cSub);
        EXPECT_EQ(board.leftArray[row].rightStr, kana.eSub);
    }
}

TEST_F(KanaLists, TheCorrectAnswerIsTheMemoryTipWhereThereIsOneExceptInAChallenge)
{
    const auto answersOf = [this](ExamType type) {
        QStringList answers;
        // The first three leave out the board. The answers are sorted afterwards because the kana
        // come shuffled.
        for (const ExamItem& question : listOf(type, realKana(3, 44)).first(3))
            answers.append(question.right);
        answers.sort();
        return answers;
    };
    // Two of the three kana have a picture as their tip; the third has none and falls back to its
    // text.
    EXPECT_THAT(answersOf(ExamType::KanaExam),
                ElementsAre("Asset/enJp/n.jpg", "Asset/enJp/wo.jpg", "が*ガ*ga"));
    EXPECT_THAT(answersOf(ExamType::BreakKana), ElementsAre("が*ガ*ga", "を*ヲ*wo", "ん*ン*n"));
}

TEST_F(KanaLists, OnlyARowsHandwritingKeepsTheOrderAndTheCallersListNeverChanges)
{
    const records::KanaList kana = realKana(10);
    // The encoded bytes are taken before any list is built, so a shuffle of the caller's own list
    // would show at the end.
    const QByteArray before = toolkit::Encoder::encode(kana).bytes;
    const QString inOrder = "a i u e o ka ki ku ke ko";

    EXPECT_EQ(readingsOf(listOf(ExamType::WriteKana, kana)), inOrder);
    for (const auto type :
         {ExamType::KanaWriteExam, ExamType::Kana, ExamType::KanaExam, ExamType::BreakKana}) {
        const QString readings = readingsOf(listOf(type, kana));
        EXPECT_NE(readings, inOrder);
        EXPECT_THAT(readings.split(' '), UnorderedElementsAreArray(inOrder.split(' ')));
    }
    EXPECT_EQ(toolkit::Encoder::encode(kana).bytes, before);
}

TEST(Rating, FallsAtATenthAndAtAFifthOfTheQuestions)
{
    // Each row holds mistakes, questions and rating. A tenth of 24 is 2.4 and a fifth is 4.8, so
    // the rating changes at 3 and at 5 mistakes. Exactly a tenth or a fifth, as 3 or 6 of 30,
    // still earns the better rating. More mistakes than questions give 0, and so does an exam
    // without questions.
    const std::array<unsigned, 3> cases[] = {{0, 24, 1}, {1, 24, 2}, {2, 24, 2}, {3, 24, 3},
                                             {4, 24, 3}, {5, 24, 0}, {3, 30, 2}, {6, 30, 3},
                                             {7, 30, 0}, {9, 4, 0},  {0, 0, 0}};
    for (const auto& [wrong, questions, rating] : cases)
        EXPECT_EQ(ratingOf(wrong, questions), rating) << wrong << " of " << questions;
}

} // namespace
} // namespace exams
