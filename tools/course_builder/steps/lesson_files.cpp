/*
 * Plans one document for each lesson in each lesson language, named after the lesson's id. It
 * holds the Japanese title, a slide for each page with its lines, and a last slide with the words;
 * the Chinese languages get the notes in front. Media paths come from the functions that the
 * picture and sound steps use too, so both sides agree on the names.
 */
#include "engine/xml.h"
#include "steps/lesson_paths.h"
#include "steps/steps.h"

#include <QRegularExpression>

namespace course {
namespace {

/// Headings go into brackets after a blank line, and examples get a bullet.
QString plainNotes(QString notes)
{
    // The multiline option lets "^" and "$" match at every line; without it only a mark at the
    // very start of the notes could be found. "# Use" becomes a blank line and "【Use】".
    static const QRegularExpression heading("^# (.*)$", QRegularExpression::MultilineOption);
    static const QRegularExpression example("^- ", QRegularExpression::MultilineOption);
    // Trimming also removes the blank line that a heading at the very start would leave.
    return notes.replace(heading, "\n【\\1】").replace(example, "• ").trimmed();
}

Attributes phraseAttributes(const Phrase& phrase, const Language& language)
{
    // The Chinese languages share "cnSub", each with its own meaning; "fr" gives "frSub".
    return {{"jpSub", phrase.japanese.withReadings()},
            {"lmSub", phrase.speech.romaji},
            {language.isChinese() ? "cnSub" : language.code + "Sub", phrase.meaning[language.code]}};
}

void addPage(pugi::xml_node root, const Lesson& lesson, qsizetype page, const Language& language)
{
    const pugi::xml_node slide =
        addElement(root, "slides",
                   {{"pictureUrl", pagePicturePath(lesson, page)}, {"videoUrl", videoName(lesson, page)}});
    for (const Phrase& line : lesson.pages[page]) {
        // The chunks "ab" and "c" become "ab*c". The sound's path is relative to the lesson's
        // `mediaFolder`.
        const Attributes ofLine{{"practiseSub", line.japanese.chunks().join('*')},
                                {"jpMp3Url", linePath(line)}};
        addElement(slide, "dialogLines", phraseAttributes(line, language) + ofLine);
    }
}

void addWords(pugi::xml_node root, const Lesson& lesson, const Language& language)
{
    // The slide is added even for a lesson without words. Its sounds are named without
    // `wordFolder`, such as "/1.mp3" for the first.
    const pugi::xml_node slide = addElement(root, "slides", {{"type", "word"}});
    for (qsizetype index = 0; index < lesson.words.size(); ++index) {
        const Attributes ofWord{{"mp3Url", wordPath(index)}};
        addElement(slide, "dialogLines", phraseAttributes(lesson.words[index], language) + ofWord);
    }
}

pugi::xml_document lessonFile(const Lesson& lesson, const Language& language)
{
    pugi::xml_document document;
    const pugi::xml_node root = addElement(document, "xml");
    if (language.isChinese())
        addTextElement(root, "important", plainNotes(lesson.notes[language.code]));
    addTextElement(root, "title", lesson.japaneseTitle);
    for (qsizetype page = 0; page < lesson.pages.size(); ++page)
        addPage(root, lesson, page, language);
    addWords(root, lesson, language);
    return document;
}

} // namespace

void planLessonFiles(Workshop& workshop, const Course& course)
{
    for (const Lesson& lesson : course.lessons) {
        for (const Language& language : lessonLanguages())
            workshop.addDocument(language, QString("%1.xml").arg(lesson.id), lessonFile(lesson, language));
    }
}

} // namespace course
