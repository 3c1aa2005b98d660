/*
 * Plans the artwork, the lesson tiles, the page pictures and the page videos. The SVGs are
 * composed during planning, so that fingerprints rest on the finished drawing, while encoding and
 * filming are left to the jobs. A page's picture and its video start from the same SVG. Failures
 * are caught for each artwork, lesson and video.
 */
#include "engine/source_error.h"
#include "pictures/artwork.h"
#include "pictures/render.h"
#include "steps/lesson_paths.h"
#include "steps/steps.h"
#include "video/page_video.h"

namespace course {
namespace {

Fingerprint fingerprintOf(Workshop& workshop, const std::string& svg)
{
    return workshop.recipe("pictures").with(QByteArray::fromStdString(svg));
}

void planPicture(Workshop& workshop, const QString& output, const std::string& svg)
{
    workshop.plan().add(output, fingerprintOf(workshop, svg),
                        [=] { return pictures::encode(svg, output.toStdString()); });
}

void planVideo(Workshop& workshop, const QString& output, const std::string& svg, const Page& page)
{
    // A video also depends on the code for video and audio, whose fingerprints are joined into one
    // value.
    Fingerprint inputs =
        fingerprintOf(workshop, svg).with(workshop.recipe("video").hex() + workshop.recipe("audio").hex());
    QList<Shot> shots;
    // Each line adds its recording and both captions, so new speech or a corrected reading renews
    // the video. `recordingOf` throws for a missing or outdated recording, and then no video is
    // planned for the page.
    for (const Phrase& line : page) {
        const Shot shot{workshop.recordingOf(line.speech), {line.japanese.plain(), line.speech.romaji}};
        inputs =
            inputs.withFile(shot.recording).withText(shot.caption.japanese).withText(shot.caption.romaji);
        shots << shot;
    }
    workshop.plan().add(output, inputs,
                        [=] { return pageVideo(pictures::render(svg, output.toStdString()), shots); });
}

void planLesson(Workshop& workshop, const Lesson& lesson, const pictures::Composer& composer)
{
    const QString file = workshop.source("scenes/" + twoDigits(lesson.number) + ".yaml");
    const pictures::LessonPictures composed = pictures::composeLesson(composer, file.toStdString());
    planPicture(workshop, inPackage + tilePath(lesson), composed.tile);
    // The loop below indexes the composed pages by the lesson's count, so the two must match
    // first. The tile is already planned by then and stays in the plan.
    if (std::ssize(composed.pages) != lesson.pages.size())
        throw SourceError(file, QString("the lesson has %1 pages").arg(lesson.pages.size()));

    for (qsizetype page = 0; page < lesson.pages.size(); ++page) {
        // A reference is enough here, because the jobs capture copies of the SVG and outlive
        // `composed`.
        const std::string& svg = composed.pages[page];
        // Videos go to the server even for the first lesson, whose page pictures ship in the
        // package.
        const QString video = onServer + "video/" + videoName(lesson, page);
        planPicture(workshop, mediaFolder(lesson) + pagePicturePath(lesson, page), svg);
        // Has its own `attempt`, so that a missing recording doesn't keep the following pages from
        // being planned.
        workshop.attempt([&] { planVideo(workshop, video, svg, lesson.pages[page]); });
    }
}

} // namespace

void planArtwork(Workshop& workshop, const pictures::Composer& composer)
{
    for (const pictures::Artwork& artwork : pictures::listArtwork(composer.contentDir())) {
        const QString output = inPackage + artwork.output.c_str();
        // Composing happens inside the `attempt` too, so one faulty drawing leaves the other
        // artwork in the plan.
        workshop.attempt([&] { planPicture(workshop, output, composer.composeFile(artwork.source)); });
    }
}

void planLessonPictures(Workshop& workshop, const Course& course, const pictures::Composer& composer)
{
    for (const Lesson& lesson : course.lessons)
        workshop.attempt([&] { planLesson(workshop, lesson, composer); });
}

} // namespace course
