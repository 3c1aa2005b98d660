/*
 * Plans the sounds of the kana, the lessons and the effects. Normal speech is copied from the
 * recordings that `recordingOf` has checked, while slow lines and effects are made by jobs whose
 * fingerprints include the audio code. Lesson sounds follow `mediaFolder`, and kana speech and
 * effects go into the package.
 */
#include "audio/slow_speech.h"
#include "audio/sound_file.h"
#include "audio/synthesiser.h"
#include "steps/lesson_paths.h"
#include "steps/steps.h"

namespace course {
namespace {

void planRecording(Workshop& workshop, const QString& output, const Utterance& utterance)
{
    // The lookup is inside the `attempt`, so a missing recording is noted and the next one still
    // gets its turn.
    workshop.attempt([&] { workshop.plan().copy(output, workshop.recordingOf(utterance)); });
}

void planSlowLines(Workshop& workshop, const Lesson& lesson)
{
    // One job makes all slow lines of a lesson, so a change to one recording renews them all.
    // Recordings and outputs grow together, which keeps their order the same. If `recordingOf`
    // throws, the job is never added.
    Job job{.inputs = workshop.recipe("audio")};
    QStringList recordings;
    for (const Phrase& line : lesson.lines()) {
        recordings << workshop.recordingOf(line.speech);
        job.inputs = job.inputs.withText(line.speech.name).withFile(recordings.last());
        job.outputs << mediaFolder(lesson) + slowLinePath(line);
    }
    job.make = [recordings] { return slowedDown(recordings); };
    workshop.plan().add(job);
}

} // namespace

void planKanaSpeech(Workshop& workshop, const Course& course)
{
    static const QMap<QString, QString> packageFolders{
        {"kana", "Asset/kana/sound/"}, {"basics", "Asset/kana/sound/basics/"}, {"words", "Asset/kana/word/"}};

    for (const Utterance& utterance : course.utterances()) {
        // For a folder that isn't listed, the lookup in the constant map gives an empty string;
        // the test below then drops that output.
        const QString output = inPackage + packageFolders[utterance.folder] + utterance.fileName();
        // An utterance that occurs more than once is copied once.
        if (packageFolders.contains(utterance.folder) && !workshop.plan().makes(output))
            planRecording(workshop, output, utterance);
    }
}

void planLessonSpeech(Workshop& workshop, const Course& course)
{
    for (const Lesson& lesson : course.lessons) {
        const QString folder = mediaFolder(lesson);
        for (const Phrase& line : lesson.lines())
            planRecording(workshop, folder + linePath(line), line.speech);
        for (qsizetype index = 0; index < lesson.words.size(); ++index)
            planRecording(workshop, folder + wordFolder + wordPath(index), lesson.words[index].speech);
        workshop.attempt([&] { planSlowLines(workshop, lesson); });
    }
}

void planEffectSounds(Workshop& workshop)
{
    const QString file = workshop.source("sounds.yaml");
    // All effects share the fingerprint of the whole file, so an edit to one score renews every
    // effect. A score with several paths is performed anew for each.
    const Fingerprint inputs = workshop.recipe("audio").withFile(file);
    for (const Score& score : readScores(file)) {
        for (const QString& path : score.paths)
            workshop.plan().add(inPackage + path, inputs, [score] { return encodeMp3(perform(score)); });
    }
}

} // namespace course
