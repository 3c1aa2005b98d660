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

void planPictures(Workshop& workshop, const Course& course)
{
    const pictures::Composer composer(workshop.inputs().content.path().toStdString());
    workshop.attempt([&] { planIcons(workshop); });
    workshop.attempt([&] { planArtwork(workshop, composer); });
    workshop.attempt([&] { planKanaPictures(workshop, course, composer); });
    planLessonPictures(workshop, course, composer);
}

} // namespace

Plan planCourse(const Inputs& inputs, Problems& problems)
{
    const Course course = readCourse(inputs.content, problems);

    Plan plan;
    Workshop workshop(inputs, plan, problems);
    planTexts(workshop, course);
    planSounds(workshop, course);
    workshop.attempt([&] { planPictures(workshop, course); });
    return plan;
}

} // namespace course
