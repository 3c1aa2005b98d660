/*
 * Declares the steps that fill the plan of one shared `Workshop`. Steps that write documents or
 * wordings also note their texts there, which is why the fonts must come last.
 */
#pragma once

#include "pictures/composer.h"
#include "steps/workshop.h"

/// Each step adds one kind of file to the plan.
namespace course {

void planInterfaceTexts(Workshop& workshop);
void planHomeLists(Workshop& workshop, const Course& course);
void planCharts(Workshop& workshop, const Course& course);
void planKanaRows(Workshop& workshop, const Course& course);
void planBasicsPages(Workshop& workshop, const Course& course);
void planLessonFiles(Workshop& workshop, const Course& course);
void planNotice(Workshop& workshop);

// Speech needs recordings that already exist, whereas the effects are performed from scores.
void planKanaSpeech(Workshop& workshop, const Course& course);
void planLessonSpeech(Workshop& workshop, const Course& course);
void planEffectSounds(Workshop& workshop);

// A failed icon ends `planIcons`, while the three steps below catch the failures of single items
// and go on.
void planIcons(Workshop& workshop, const pictures::Composer& composer);
void planArtwork(Workshop& workshop, const pictures::Composer& composer);
void planKanaPictures(Workshop& workshop, const Course& course, const pictures::Composer& composer);
void planLessonPictures(Workshop& workshop, const Course& course, const pictures::Composer& composer);

/// Comes after every step that writes a text.
void planFonts(Workshop& workshop);

} // namespace course
