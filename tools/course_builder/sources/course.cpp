/*
 * Reads all the sources into one Course, then compares them with each other. readCourse takes the
 * cast first, because the basics pages, rows and lessons need its voices, and gives up without it.
 * Each later read is an attempt of its own, so that a bad source does not keep the rest from being
 * read. The comparisons therefore come last and work on whatever was read.
 */
#include "sources/course.h"

#include "engine/source_error.h"

namespace course {
namespace {

/// Romaji and tips serve as answers in the tests, where two that are alike could not be told apart.
void checkKanaDiffer(const Course& course)
{
    // From each answer to the hiragana of the kana that has it.
    QMap<QString, QString> owners;
    for (const KanaRow& row : course.rows) {
        for (const Kana& kana : row.kana) {
            for (const QString& answer : kana.tip.values() + QStringList{kana.romaji()}) {
                // An answer not seen before falls back to the kana itself and passes. So does one
                // that a kana repeats, such as a tip that is alike in two languages.
                if (const QString owner = owners.value(answer, kana.hiragana); owner != kana.hiragana)
                    throw SourceError(kana.speech.place, owner + " has \"" + answer + "\" too");
                owners[answer] = kana.hiragana;
            }
        }
    }
}

void checkNamesakesAgree(const Course& course, Problems& problems)
{
    QMap<QString, Utterance> firstByFile;
    for (const Utterance& utterance : course.utterances()) {
        const QString file = utterance.folder + '/' + utterance.fileName();
        // The first utterance of a file is compared with itself, and later ones with that first.
        const Utterance first = firstByFile.value(file, utterance);
        firstByFile[file] = first;
        // An attempt for each utterance lets every clash be entered, not just the first.
        problems.attempt([&] {
            if (first.text != utterance.text || first.romaji != utterance.romaji)
                throw SourceError(utterance.place, file + " is also another text, at " + first.place);
        });
    }
}

void readKana(Course& course, const QDir& content, const Cast& cast, Problems& problems)
{
    problems.attempt([&] { course.chart = readChart(content.filePath("kana/chart.yaml")); });
    for (const Step& step : course.chart.stepsOf(Step::Kind::Basics))
        problems.attempt([&] { course.basics[step.number] = readBasicsPage(content, step.number, cast); });
    // The right side of the assignment runs first, so a row that throws leaves no empty entry in
    // the map.
    for (const Step& step : course.chart.stepsOf(Step::Kind::Row))
        problems.attempt([&] { course.rows[step.number] = readKanaRow(content, step.number, cast); });
    problems.attempt([&] { checkKanaDiffer(course); });
}

} // namespace

QList<Utterance> Course::utterances() const
{
    QList<Utterance> utterances;
    // Generic, as the items are of different types that share only their `speech`.
    const auto addSpeechOf = [&](const auto& items) {
        for (const auto& item : items)
            utterances << item.speech;
    };
    for (const BasicsPage& page : basics)
        addSpeechOf(page.sounds());
    for (const KanaRow& row : rows) {
        addSpeechOf(row.kana);
        for (const Kana& kana : row.kana)
            addSpeechOf(kana.words);
    }
    for (const Lesson& lesson : lessons)
        addSpeechOf(lesson.lines() + lesson.words);
    return utterances;
}

Course readCourse(const QDir& content, Problems& problems)
{
    Course course;
    Cast cast;
    if (!problems.attempt([&] { cast = readCast(content.filePath("cast.yaml")); }))
        return course;

    readKana(course, content, cast, problems);
    // A lesson that fails is skipped in the list, so a lesson's index may differ from its number.
    for (int number = 1; number <= lessonCount; ++number)
        problems.attempt([&] { course.lessons << readLesson(content, number, cast); });
    checkNamesakesAgree(course, problems);
    return course;
}

} // namespace course
