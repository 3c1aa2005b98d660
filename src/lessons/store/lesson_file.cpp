/*
 * Turns a lesson's XML into a Lesson: the notes and title first, then the slides in file order.
 * Pages of type word fill the word list, and the others supply a picture page with its lines. Each
 * sound and picture gets a relative path that starts with the lesson id, from which media_address
 * derives the local and server addresses.
 */
#include "lessons/store/lesson_file.h"

#include "lessons/store/media_address.h"
#include "shell/config.h"
#include "shell/startup/mother_language.h"

#include <QLocale>

namespace lessons {
namespace {

using toolkit::XmlElement;

constexpr qreal noteLinesPerScreen = 30;

QString notesOf(const XmlElement& important)
{
    // A font size of 1 stands for the size that suits this screen.
    const QString size = QString::number(shell::Config::screenHeight() / noteLinesPerScreen, 'f',
                                         QLocale::FloatingPointShortest);
    // Notes with child elements are taken as markup, to keep their tags; plain notes are taken as
    // text.
    QString notes = important.children().isEmpty() ? important.text() : important.markup();
    // On a screen 720 high, 720 / 30 gives 24, and fontSize="1" becomes fontSize="24".
    return notes.replace(R"(fontSize="1")", QString(R"(fontSize="%1")").arg(size));
}

records::LessonSlide slideOf(const XmlElement& page, unsigned id)
{
    // Nothing is put between the two parts, so the attribute has to begin with a slash: 273 and
    // "/img/a.png" give "273/img/a.png".
    const QString path = QString::number(id) + page.attribute("pictureUrl");
    return {.picture = media_address::local(id, path),
            .pictureServer = media_address::onServer(path),
            .pictureName = path,
            .video = page.attribute("videoUrl")};
}

/// What lines and words have in common.
template <class Spoken>
Spoken spokenOf(const XmlElement& element, unsigned id, const QString& language, const QString& soundPath)
{
    Spoken spoken;
    spoken.jSub = element.attribute("jpSub");
    spoken.lSub = element.attribute("lmSub");
    // The attribute name is built from the language code, so "en" as a foreign language reads
    // "enSub".
    spoken.cSub = element.attribute(shell::isForeignLanguage(language) ? language + "Sub" : "cnSub");
    spoken.saveUrl = QString::number(id) + soundPath;
    spoken.mp3 = media_address::local(id, spoken.saveUrl);
    spoken.mp3Server = media_address::onServer(spoken.saveUrl);
    return spoken;
}

Lines linesOf(const XmlElement& page, unsigned id, const QString& language)
{
    Lines lines;
    for (const XmlElement& element : page.children("dialogLines")) {
        auto line = spokenOf<records::LessonLine>(element, id, language, element.attribute("jpMp3Url"));
        line.pSub = element.attribute("practiseSub");
        // MediaQueue does not fetch slow recordings, so outside the packaged lesson this is a
        // server address.
        line.slowMp3 = media_address::slowOf(id == packagedLesson ? line.mp3 : line.mp3Server);
        lines.append(line);
    }
    return lines;
}

Words wordsOf(const XmlElement& page, unsigned id, const QString& language)
{
    Words words;
    for (const XmlElement& element : page.children("dialogLines"))
        words.append(
            spokenOf<records::LessonWord>(element, id, language, "/Word" + element.attribute("mp3Url")));
    return words;
}

} // namespace

Lesson readLessonFile(const XmlElement& root, unsigned id, const QString& language)
{
    Lesson lesson;
    lesson.important = notesOf(root.child("important"));
    lesson.title = root.child("title").text();
    for (const XmlElement& page : root.children("slides")) {
        if (page.attribute("type") == "word") {
            // Assigns rather than appends, so the last word page wins. Skipping the rest keeps
            // word pages out of pvArray.
            lesson.wordArray = wordsOf(page, id, language);
            continue;
        }
        lesson.pvArray.append(slideOf(page, id));
        // Appended even when the page has no lines, so that msArray and pvArray share their
        // indexes.
        lesson.msArray.append(linesOf(page, id, language));
        lesson.allSubArray += lesson.msArray.last();
    }
    return lesson;
}

} // namespace lessons
