/*
 * Plans one document for each kana row in each language, named after the row's number. A document
 * has the row's hiragana as its title and a slide for each kana, with its picture, readings, tip
 * and example words. Between languages only the tip and the meanings of the words differ.
 */
#include "engine/xml.h"
#include "steps/kana_paths.h"
#include "steps/steps.h"

namespace course {
namespace {

Attributes::value_type tipAttribute(const KanaRow& row, const Kana& kana, const Language& language)
{
    // This test comes first because tip pictures exist for basic rows alone; in other rows English
    // gets its tip as text, like the rest.
    if (!row.isBasic())
        return {"lmSub", kana.tip[language.code]};
    if (language.code == "en")
        return {"enLmSub", tipPicturePath(kana)};
    // The Chinese languages share the name "cnLmSub" but each has its own text; "fr" gives
    // "frLmSub".
    return {language.isChinese() ? "cnLmSub" : language.code + "LmSub", kana.tip[language.code]};
}

void addWords(pugi::xml_node list, const Kana& kana, const Language& language)
{
    // "en" holds the written word and "cn" the meaning in the document's language, so the "fr"
    // document has a French meaning under "cn".
    for (const ExampleWord& word : kana.words) {
        addElement(addElement(list, "slides"), "dialogLines",
                   {{"ph", word.marked},
                    {"en", word.written},
                    {"ln", word.speech.romaji},
                    {"cn", word.meaning[language.code]},
                    {"wordType", word.isLoanword ? "pian" : "pin"},
                    {"mp3", '/' + word.speech.fileName()}});
    }
}

void addKana(pugi::xml_node root, const KanaRow& row, qsizetype index, const Language& language)
{
    const Kana& kana = row.kana[index];
    // Other rows get an empty "pictureUrl", as `planKanaPictures` draws no stroke cards for them.
    const pugi::xml_node slide = addElement(
        root, "slides", {{"pictureUrl", row.isBasic() ? strokePicturePath(row, index) : QString()}});
    addElement(slide, "dialogLines",
               {{"jpSub", kana.hiragana + '/' + kana.katakana},
                {"cnSub", kana.romaji()},
                {"practiseSub", kana.hiragana + '*' + kana.katakana + '*' + kana.romaji()},
                tipAttribute(row, kana, language)});
    // The list element is created in the call itself, so without this test a kana without words
    // would get an empty one.
    if (!kana.words.isEmpty())
        addWords(addElement(slide, "wordList"), kana, language);
}

pugi::xml_document rowFile(const KanaRow& row, const Language& language)
{
    pugi::xml_document document;
    const pugi::xml_node root = addElement(document, "xml");
    addTextElement(root, "title", row.listed(&Kana::hiragana));
    for (qsizetype index = 0; index < row.kana.size(); ++index)
        addKana(root, row, index, language);
    return document;
}

} // namespace

void planKanaRows(Workshop& workshop, const Course& course)
{
    for (const KanaRow& row : course.rows) {
        for (const Language& language : allLanguages())
            workshop.addDocument(language, QString("kana/%1.xml").arg(row.number), rowFile(row, language));
    }
}

} // namespace course
