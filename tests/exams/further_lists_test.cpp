/*
 * Checks the lists of questions made from words, sentences, dialogues, verbs, whole exams and the
 * book of missed questions, without opening an exam screen. listOf hands the type, the input and
 * the book to questionList, and shapeOf, each and asked turn the result into short strings to
 * compare. The combined exam also stores lists, so its test restarts the app in between and reads
 * them with saved.
 */
#include "exams/lists/question_list.h"
#include "support/app_test.h"
#include "support/exam_samples.h"

namespace exams {
namespace {

using namespace support::samples;

class FurtherLists : public support::AppTest {
protected:
    void SetUp() override { startIn("en"); }

    Questions listOf(const ExamParent& parent, const ExamInput& input, const Questions& book = {})
    {
        return questionList(parent, input, book, random);
    }

    /// The kinds in order, with the length of each run, as in "choose×2 array".
    static QString shapeOf(const Questions& questions)
    {
        QStringList runs;
        // end is carried over from run to run: the inner loop moves it past the last question of
        // the same kind, and the next run begins there. A single question gets no number, and an
        // empty list gives an empty string, which the tests of unusable input rely on.
        for (qsizetype first = 0, end = 0; first < questions.size(); first = end) {
            while (end < questions.size() && questions[end].type == questions[first].type)
                ++end;
            runs << toolkit::nameOf(questions[first].type) +
                        (end - first > 1 ? "×" + QString::number(end - first) : "");
        }
        return runs.join(' ');
    }

    // Through std::invoke, textOf may be a member such as &Term::eSub or a function such as asked.
    static QString each(const auto& list, auto textOf)
    {
        QStringList texts;
        for (const auto& element : list)
            texts.append(std::invoke(textOf, element));
        return texts.join(' ');
    }

    // The dash keeps the place of a question that has no right answer.
    static QString asked(const ExamItem& question) { return question.rightAc ? question.rightAc->eSub : "-"; }

    // Both ends are included, so sentences(2, 15) makes fourteen sentences.
    static Terms sentences(int fewestWords, int mostWords)
    {
        Terms sentences;
        for (int count = fewestWords; count <= mostWords; ++count)
            sentences.append(sentenceOf(count));
        return sentences;
    }

    // The seed is fixed and each test gets a new fixture, so what is drawn stays the same from run
    // to run.
    toolkit::Random random{3};
    // The numbers return in the names of the stored lists: word1, book2 and verbs3. Of the
    // sentences, the ones with 2 and 15 words are there to be left out.
    ExamParts parts{{0, examText(10)}, {1, words(7)}, {2, sentences(2, 15)}, {3, {avoir(), avoir()}}};
};

TEST_F(FurtherLists, SentencesOfThreeToFourteenWordsAreOrdered)
{
    const Questions questions =
        listOf({ExamType::Book}, Terms{sentenceOf(14), sentenceOf(2), sentenceOf(15), sentenceOf(3)});
    // The sentences of 2 and 15 words drop out and the others keep their order. The test stops
    // here on a mismatch, because the next lines read the second question.
    ASSERT_EQ(each(questions, &ExamItem::text), "14 3");
    EXPECT_EQ(each(questions[1].listAc, &Term::eSub), "w1 w2 w3");
    EXPECT_EQ(questions[1].right, "w1 w2 w3");
}

TEST_F(FurtherLists, WordsAreOrderedInFoursAndPairedInSixes)
{
    const Questions seven = listOf({ExamType::Word}, words(7));
    ASSERT_EQ(shapeOf(seven),
              "wordPractise×4 wordArray wordPractise×2 wordMatch wordPractise wordArray wordMatch");
    EXPECT_EQ(seven[0].right, "あし\nfoot");
    // After the first four words only おかし, かさ and きた are left for the second group of four, so あし
    // is taken again from the start. The last board is filled in the same way: きた and then the
    // first five words.
    EXPECT_EQ(seven[9].right, "おかし,かさ,きた,あし\nsweets,umbrella,north,foot");
    EXPECT_EQ(each(seven[10].leftArray, &Card::text), "north foot dog sea station sweets");
    EXPECT_EQ(each(seven[10].rightArray, &Card::text), "きた あし いぬ うみ えき おかし");

    const Questions twelve = listOf({ExamType::PreWord}, words(12));
    // Twelve can be divided by four and by six, so both boards follow the last word and need no
    // filling.
    EXPECT_EQ(shapeOf(twelve.last(3)), "wordPractise wordArray wordMatch");
    EXPECT_NE(each(listOf({.type = ExamType::PreWord, .btnNum = 22}, words(12)), asked), each(twelve, asked));
}

TEST_F(FurtherLists, TheLastLinesOfADialogueAreRecordedFirst)
{
    // Of seven lines, six become listenRecord and only the last becomes recordListen, while all
    // four lines of a short dialogue are asked in both ways. With two dialogues the last lines are
    // gathered at the end: a4 waits until b0 and b1 have been asked. RecordUi makes every line a
    // recordListen.
    const std::tuple<ExamType, TermLists, const char*, const char*> cases[] = {
        {ExamType::PhoneticUi, {dialogue(4)}, "listenRecord×4 recordListen×4", "0 1 2 3 0 1 2 3"},
        {ExamType::PhoneticUi, {dialogue(7)}, "listenRecord×6 recordListen", "0 1 2 3 4 5 6"},
        {ExamType::PhoneticUi, {dialogue(10)}, "listenRecord×9 recordListen", "0 1 2 3 4 5 6 7 8 9"},
        {ExamType::PhoneticUi,
         {dialogue(5, "a"), dialogue(3, "b")},
         "listenRecord×6 recordListen×2",
         "a0 a1 a2 a3 b0 b1 a4 b2"},
        {ExamType::RecordUi, {dialogue(2, "a"), dialogue(1, "b")}, "recordListen×3", "a0 a1 b0"}};
    for (const auto& [type, dialogues, shape, lines] : cases) {
        const Questions questions = listOf({type}, dialogues);
        EXPECT_EQ(shapeOf(questions), shape);
        EXPECT_EQ(each(questions, asked), lines);
    }
}

TEST_F(FurtherLists, AVerbIsPairedAndThenTypedOnAKeyboardOfItsLetters)
{
    const Terms manyLetters = verb("x", {"Je m'abcd éfg", "Tu hijklno"});
    const Questions questions = listOf({ExamType::Verbs}, TermLists{avoir(), manyLetters});
    ASSERT_EQ(shapeOf(questions), "match fillVerbs match fillVerbs");

    // "J'ai" is split after the apostrophe and the other forms at the first space, while right
    // keeps the whole form.
    EXPECT_EQ(each(questions[0].leftArray, &Card::text), "J' Tu Il Nous Vous Ils");
    EXPECT_EQ(each(questions[0].rightArray, &Card::text), "ai as a avons avez ont");
    EXPECT_EQ(questions[0].leftArray[3].right, "Nous avons");
    const QString keys = questions[1].listStr;
    // These are the nine letters of the forms in the order of their first appearance: "ai", "as",
    // "avons", "avez", "ont". Seven others, none of them a repeat, fill the keyboard up to
    // sixteen.
    EXPECT_TRUE(keys.startsWith("aisvonezt")) << keys;
    EXPECT_EQ(keys.size(), 16);
    EXPECT_EQ(QSet<QChar>(keys.begin(), keys.end()).size(), 16);

    EXPECT_EQ(each(questions[2].leftArray, &Card::text), "Je Tu");
    // Fifteen letters of its own get no filling, and neither the apostrophe nor the space becomes
    // a key.
    EXPECT_EQ(questions[3].listStr, "mabcdéfghijklno");
}

TEST_F(FurtherLists, TheLetterOfTheRightAnswerNamesItsOwnOption)
{
    // The second and fourth name an option that does not exist, and the third offers just one, so
    // these three are dropped. In the first, C is absent and D moves up to index 2, which is why
    // the letter cannot be used as a position.
    parts = {{0, *toolkit::XmlDocument::parse(R"(<xml>
        <exam title="1" AQuestion="a" BQuestion="b" DQuestion="d" right="D"/>
        <exam title="2" AQuestion="a" BQuestion="b" DQuestion="d" right="C"/>
        <exam title="3" BQuestion="b" right="B"/>
        <exam title="4" AQuestion="a" right="B"/>
        <exam title="5" AQuestion="a" BQuestion="b" right="A"/></xml>)")}};
    const Questions questions = listOf({ExamType::Exam}, parts);
    ASSERT_EQ(each(questions, &ExamItem::title), "1 5");
    EXPECT_EQ(each(questions[0].ac, &Term::option), "a b d");
    EXPECT_EQ(questions[0].rightAc, questions[0].ac[2]);
}

TEST_F(FurtherLists, TheCombinedExamDrawsFromQuestionsThatItBuildsOnce)
{
    const QString shape =
        "choose×10 wordPractise×5 array×6 wordArray wordMatch wordArray wordMatch fillVerbs×2";
    const Questions first = listOf({ExamType::Exam}, parts);
    EXPECT_EQ(shapeOf(first), shape);
    // Seven words make eleven questions with their boards, the sentences of 3 to 14 words make
    // twelve, and two verbs make two each.
    EXPECT_EQ(saved<Questions>("word1").value().size(), 11);
    EXPECT_EQ(saved<Questions>("book2").value().size(), 12);
    EXPECT_EQ(saved<Questions>("verbs3").value().size(), 4);

    restart();
    // Twelve words would give three wordArray instead of the two in the stored list, so the same
    // shape speaks for the stored questions being used again.
    parts.word.ac = words(12);
    ExamItem missed = first.last();
    missed.isWrong = true;
    const Questions second = listOf({ExamType::Exam}, parts, {missed});
    EXPECT_EQ(shapeOf(second), shape);
    EXPECT_NE(each(second, asked), each(first, asked));
    EXPECT_TRUE(second.last().isWrong) << "so that it does not enter the book again";
    // The missed question takes one of the usual places and does not lengthen the exam.
    EXPECT_EQ(std::ranges::count(second, true, &ExamItem::isWrong), 1);

    // With thirty questions in the exam text, no wordPractise is drawn and the arrays drop from
    // six to five.
    parts.exam.ac = examText(30);
    EXPECT_TRUE(shapeOf(listOf({ExamType::Exam}, parts)).startsWith("choose×30 array×5 wordArray"));
}

TEST_F(FurtherLists, TheCombinedChallengeShufflesItsPartsAndStoresNothing)
{
    parts.word.ac = words(11);
    Questions questions = listOf({ExamType::BreakExam}, parts);
    EXPECT_FALSE(shapeOf(questions).startsWith("choose×10"));

    // The parts come shuffled, so they are sorted by kind before they are counted. The arrays then
    // start at 1 + 10 + 2 = 13.
    std::ranges::sort(questions, {}, &ExamItem::type);
    EXPECT_EQ(shapeOf(questions), "wordMatch choose×10 match×2 array×5 fillVerbs×2");
    for (const ExamItem& sentence : questions.sliced(13, 5))
        EXPECT_GE(sentence.listAc.size(), 6);
    // Saves first, so that a list still waiting to be written would be found below.
    shell::Config::per().save();
    EXPECT_FALSE(saved<Questions>("verbs3"));
}

TEST_F(FurtherLists, UnusableInputGivesNoQuestions)
{
    Terms inAnUnknownTense = avoir();
    inAnUnknownTense[0].tenseNum = 3;
    // Two words give no questions by themselves, and here they also empty an exam whose other
    // parts are usable.
    parts.word.ac = words(2);
    // One bad element empties the whole list: avoir gives questions elsewhere, but none beside an
    // empty verb. Input of the wrong shape, such as a TermLists for Word, gives an empty list too.
    const std::pair<ExamType, ExamInput> cases[] = {{ExamType::Word, words(2)},
                                                    {ExamType::Word, words(3) + Terms{term("ねこ", "")}},
                                                    {ExamType::Word, TermLists{words(5)}},
                                                    {ExamType::Book, Terms{sentenceOf(2)}},
                                                    {ExamType::PhoneticUi, TermLists{Terms()}},
                                                    {ExamType::RecordUi, TermLists{{term("", "")}}},
                                                    {ExamType::Verbs, TermLists{avoir(), Terms()}},
                                                    {ExamType::Verbs, TermLists{inAnUnknownTense}},
                                                    {ExamType::Verbs, TermLists{verb("x", {"Je"})}},
                                                    {ExamType::Exam, parts},
                                                    {ExamType::BreakExam, ExamParts()},
                                                    {ExamType::WrongTest, {}}};
    for (const auto& entry : cases)
        EXPECT_EQ(shapeOf(listOf({entry.first}, entry.second)), "") << "case " << &entry - cases;
}

TEST_F(FurtherLists, AReviewSkipsDamagedQuestions)
{
    Questions book{missedFillWord()};
    // Adds a question of each kind that has nothing but its type. The index is cast to the kind,
    // so the values have to run from zero without gaps.
    for (int kind = 0; kind < QMetaEnum::fromType<QuestionKind>().keyCount(); ++kind)
        book.emplaceBack().type = QuestionKind(kind);
    // This board is complete except for the last card of its right column, so only the intact
    // fillWord remains.
    book.emplaceBack(missedSoundBoard()).rightArray.removeLast();
    EXPECT_EQ(shapeOf(listOf({ExamType::WrongTest}, {}, book)), "fillWord");
}

} // namespace
} // namespace exams
