/*
 * Types answers on the exam keyboard and checks which keys are offered, where touches land, how
 * fields fill and how mistakes count. `examinee.type` sends text in which a line break moves on to
 * the next field, and `textsOf` joins the contents of all fields into one string. Single words
 * come from a review of missed questions, verb forms from a verb exam moved on to its `FillVerbs`
 * question.
 */
#include "exams/exam_test.h"
#include "support/exam_samples.h"
#include "support/scene.h"

namespace exams {
namespace {

using namespace support::samples;

const QString keySound = "Asset/type.mp3";

class Typing : public ExamTest {
protected:
    void openVerb(const Terms& verb)
    {
        open({ExamType::Verbs}, TermLists{verb});
        goOnTo(QuestionKind::FillVerbs);
    }

    // Joins the texts in field order with '|', so an empty field shows as nothing between two
    // bars: "|as||||" is six fields with only the second filled.
    QString textsOf(const QString& control)
    {
        QStringList texts;
        for (const QQuickItem* item : learner.findAll("centerGroup/" + control))
            texts.append(item->property("text").toString());
        return texts.join('|');
    }

    const ExamParts justAvoir{.verbs = {1, {avoir()}}};
};

TEST_F(Typing, OneWordIsTypedOnItsOwnSortedLetters)
{
    review({missedFillWord(), missedFillWord()});
    EXPECT_EQ(learner.textOf("examType"), text("examScreen.typeAnswer"));
    // The keys cover the letters of "la rivière" and add others it does not use, such as t, w, z
    // and é.
    EXPECT_EQ(textsOf("key"), "a|e|i|l|r|t|v|w|z|è|é|'");
    EXPECT_FALSE(learner.sees("hintKey") || learner.sees("nextKey"));

    examinee.type(" ");
    learner.tap("deleteKey");
    EXPECT_FALSE(canAct());
    // The doubled space is taken once while the one at the end is kept, so the answer shown is "la
    // rivière " with a single space inside.
    examinee.type("la  rivière ");
    EXPECT_EQ(sound(), keySound);
    examinee.carryOn();
    EXPECT_EQ(learner.textOf("endTxt"), "la rivière ");
    EXPECT_EQ(learner.textOf("explain"), missedFillWord().right);
    EXPECT_FALSE(learner.sees("typeGroup"));

    examinee.carryOn();
    examinee.type("la rivièrez");
    learner.tap("deleteKey");
    examinee.carryOn();
    EXPECT_EQ(score(), "1:1");
}

TEST_F(Typing, AKeyTakesTouchesAsFarAsHalfwayToItsNeighbour)
{
    review({missedFillWord()});
    const QList<QQuickItem*> keys = learner.findAll("centerGroup/key");
    const QRectF a = support::scene::rectOf(keys[0]);
    const QRectF e = support::scene::rectOf(keys[1]);
    EXPECT_GE(e.left() - a.left(), 44) << "on a screen 414 px wide";

    const qreal gap = e.left() - a.right();
    // With the border at half the gap, 0.4 past a belongs to a, and 0.4 before e belongs to e. The
    // last tap, 0.6 before e, is nearer to a again, hence "aea".
    learner.tapAt({a.right() + 0.4 * gap, a.center().y()});
    learner.tapAt({e.left() - 0.4 * gap, e.center().y()});
    learner.tapAt({e.left() - 0.6 * gap, e.center().y()});
    EXPECT_EQ(textsOf("field"), "aea");
}

TEST_F(Typing, AVerbCanBeCheckedWhileAllOfItsFieldsHoldText)
{
    openVerb(verb("aller", {"Je vais", "Tu vas", "Il va"}));
    // The second line break moves into the third field and leaves it empty, which is why the check
    // is not offered yet.
    examinee.type("vai\nvas\n");
    EXPECT_FALSE(canAct());
    examinee.type("v");
    EXPECT_TRUE(canAct());
    learner.tap("deleteKey");
    EXPECT_FALSE(canAct());

    // The third field gets "va", then the line break wraps round to the first, where "s" completes
    // "vais". Deleting in the tapped second field turns "vas" into "va" until the "s" is typed
    // again.
    examinee.type("va\ns");
    learner.tap(*learner.findAll("field")[1]);
    learner.tap("deleteKey");
    EXPECT_EQ(textsOf("field"), "vais|va|va");
    examinee.type("s");
    examinee.carryOn();
    EXPECT_EQ(score(), "2:0");
}

TEST_F(Typing, TheHintShowsAndPlaysTheFormWhileItIsHeldAndNeverTypes)
{
    openVerb(avoir());
    // The line break skips the first field, so "a" stands in the second. Its form is `avoir()[2]`,
    // since entry 0 is not one of the forms to type.
    examinee.type("\na");
    learner.press("hintKey");
    EXPECT_EQ(textsOf("field"), "|as||||");
    EXPECT_EQ(sound(), avoir()[2].mp3);
    learner.release();
    // Releasing the key puts back exactly what was typed, so the hint cannot serve as an answer.
    EXPECT_EQ(textsOf("field"), "|a||||");
    EXPECT_EQ(sound(), keySound);

    learner.drag("hintKey", {0, -200});
    EXPECT_EQ(textsOf("field"), "|a||||");
}

TEST_F(Typing, WrongFormsCountOnceInAnExamAndOneByOneInAChallenge)
{
    // The second, third and sixth forms are wrong: "a" for "as", "as" for "a" and "on" for "ont".
    // An exam counts them as one miss, a challenge as three.
    const QString threeWrong = "ai\na\nas\navons\navez\non";
    open({ExamType::Exam}, justAvoir);
    EXPECT_FALSE(learner.sees("hintKey"));
    examinee.type(threeWrong);
    examinee.carryOn();
    EXPECT_EQ(score(), "0:1");
    EXPECT_EQ(textsOf("endTxt"), "a|as|on");
    EXPECT_FALSE(learner.sees("explain"));
    learner.tap(*learner.findAll("field")[1]);
    EXPECT_EQ(sound(), avoir()[2].mp3);

    restart();
    open({ExamType::BreakExam}, justAvoir);
    goOnTo(QuestionKind::FillVerbs);
    examinee.type(threeWrong);
    examinee.carryOn();
    EXPECT_EQ(learner.textOf("wrongLabel"), "3");
    examinee.carryOn();
    EXPECT_EQ(learner.textOf("showStr"), text("exam.z"));
}

TEST_F(Typing, VerbHeadingsAreJoinedInTheMotherLanguage)
{
    Terms inThePast = avoir();
    // Only the first entry carries the tense, and both headings must take it from there.
    inThePast[0].tenseNum = 1;
    const std::array<const char*, 3> cases[] = {
        {"cn", R"(请配对动词"avoir" 的过去时变位)", R"(请写出动词"avoir"的过去时变位)"},
        {"en", R"(Match the forms of "avoir", past tense.)", R"(Type the forms of "avoir", past tense.)"}};
    for (const auto& [language, pairing, typing] : cases) {
        startIn(language);
        open({ExamType::Verbs}, TermLists{inThePast});
        EXPECT_EQ(learner.textOf("examType"), pairing);
        goOnTo(QuestionKind::FillVerbs);
        EXPECT_EQ(learner.textOf("examType"), typing);
    }
}

} // namespace
} // namespace exams
