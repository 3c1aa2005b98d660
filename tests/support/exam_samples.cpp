/*
 * Builds small, fixed inputs for exams: terms with sounds, an exam text, and two questions already
 * marked as wrong. The term lists pass through voiced(), which replaces the one sound that term()
 * gives to everything.
 */
#include "support/exam_samples.h"

#include "exams/lists/common_questions.h"

namespace support::samples {

using namespace exams;

namespace {

Terms voiced(Terms terms)
{
    const QStringList sounds = QString("a i u e o ka ki ku ke ko sa su").split(' ');
    for (qsizetype index = 0; index < terms.size(); ++index)
        terms[index].mp3 = "Asset/kana/sound/" + sounds[index % sounds.size()] + ".mp3";
    return terms;
}

} // namespace

Term term(const QString& eSub, const QString& cSub)
{
    Term term;
    term.eSub = eSub;
    term.cSub = cSub;
    term.mp3 = "Asset/kana/sound/n.mp3";
    term.isLoad = true;
    return term;
}

Terms words(qsizetype count)
{
    // The count must be from 0 to 12. Sounds are given before the list is cut, so a word keeps its
    // sound whatever the count.
    return voiced({term("あし", "foot"), term("いぬ", "dog"), term("うみ", "sea"), term("えき", "station"),
                   term("おかし", "sweets"), term("かさ", "umbrella"), term("きた", "north"),
                   term("くち", "mouth"), term("けさ", "this morning"), term("こえ", "voice"),
                   term("さかな", "fish"), term("すし", "sushi")})
        .first(count);
}

Term sentenceOf(int wordCount)
{
    QStringList words;
    for (int word = 1; word <= wordCount; ++word)
        words.append(QString("w%1").arg(word));
    // sentenceOf(3) gives "w1 w2 w3" with "3" as its other side; the numbers keep the words
    // different.
    return term(words.join(' '), QString::number(wordCount));
}

Terms dialogue(int lineCount, const QString& speaker)
{
    Terms lines;
    for (int line = 0; line < lineCount; ++line)
        lines.append(term(speaker + QString::number(line), "a line"));
    return voiced(lines);
}

Terms verb(const QString& name, const QStringList& forms)
{
    // The verb's name comes first and its forms follow, so avoir() has seven terms for six forms.
    Terms entry{term(name, {})};
    for (const QString& form : forms)
        entry.append(term(form, {}));
    return voiced(entry);
}

Terms avoir()
{
    return verb("avoir", {"J'ai", "Tu as", "Il a", "Nous avons", "Vous avez", "Ils ont"});
}

toolkit::XmlDocument examText(int questionCount)
{
    const QByteArray question =
        R"(<exam title="わたし（　）がくせいです。" AQuestion="を" BQuestion="は" CQuestion="に"
                                         DQuestion="で" right="B" explain="は marks the topic."/>)";
    return toolkit::XmlDocument::parse("<xml>" + question.repeated(questionCount) + "</xml>").value();
}

ExamItem missedFillWord()
{
    ExamItem question;
    question.type = QuestionKind::FillWord;
    question.isWrong = true;
    question.title = "かわ";
    // Holds each different letter of the answer once, with z, é, w and t as extras; r and i are
    // needed twice to spell it.
    question.listStr = "zéwrivtlaeè";
    question.answer = "la rivière";
    question.right = "かわ: la rivière";
    return question;
}

ExamItem missedSoundBoard()
{
    ExamItem board;
    board.type = QuestionKind::MatchSound;
    board.isWrong = true;
    for (const TermRef& word : sharedCopies(words(4)))
        addPair(board, word);
    return board;
}

} // namespace support::samples
