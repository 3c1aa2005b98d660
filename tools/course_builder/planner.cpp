/*
 * Reads the course once and then runs the planning steps over it: texts, sounds and pictures, all
 * through one Workshop that is given the plan to fill and the list of problems.
 */
#include "planner.h"

#include "steps/steps.h"

namespace course {
namespace {

void planTexts(Workshop& workshop, const Course& course)
{
    planInterfaceTexts(workshop);
    workshop.attempt([&] { planHomeLists(workshop, course); });
    planCharts(workshop, course);
    planKanaRows(workshop, course);
    planBasicsPages(workshop, course);
    planLessonFiles(workshop, course);
    planNotice(workshop);
    workshop.attempt([&] { planFonts(workshop); });
}

void planSounds(Workshop& workshop, const Course& course)
{
    workshop.attempt([&] { planEffectSounds(workshop); });
    planKanaSpeech(workshop, course);
    planLessonSpeech(workshop, course);
}

QStringList planPictures(Workshop& workshop, const Course& course)
{
    const Inputs& inputs = workshop.inputs();
    // One composer serves all the picture steps, so they share its found drawings and one list
    // covers them all. Building it throws when a set's folder is missing, which is why the caller
    // wraps this whole function in `attempt`.
    const pictures::Composer composer(inputs.content.path().toStdString(), inputs.pictureSets.toStdString());
    workshop.attempt([&] { planIcons(workshop, composer); });
    workshop.attempt([&] { planArtwork(workshop, composer); });
    workshop.attempt([&] { planKanaPictures(workshop, course, composer); });
    planLessonPictures(workshop, course, composer);
    // Taken after the last step, as the list holds only what was drawn in up to then.
    return composer.drawingsUsed();
}

} // namespace

PlannedCourse planCourse(const Inputs& inputs, Problems& problems)
{
    const Course course = readCourse(inputs.content, problems);

    PlannedCourse planned;
    Workshop workshop(inputs, planned.plan, problems);
    planTexts(workshop, course);
    planSounds(workshop, course);
    workshop.attempt([&] { planned.drawingsUsed = planPictures(workshop, course); });
    return planned;
}

} // namespace course
