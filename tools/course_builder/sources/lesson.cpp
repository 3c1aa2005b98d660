/*
 * Reads a lesson from its YAML file and holds it to the limits below. readLesson fills in the
 * head, then addPage and addWord append the phrases, and checkRules counts the result, so it must
 * come last. A recording gets its name from the place of its phrase in the lesson, which makes the
 * order of reading and appending matter. The first broken rule throws and ends the reading of that
 * lesson.
 */
#include "sources/lesson.h"

#include <algorithm>

namespace course {
namespace {

/// The fewest and the most that there may be of something.
struct Range {
    qsizetype fewest;
    qsizetype most;

    // Both ends are included.
    bool holds(qsizetype count) const { return fewest <= count && count <= most; }
};

constexpr int firstId = 272;
constexpr int unusedId = 288;
constexpr Range pageRange{3, 5};
constexpr Range lineRange{10, 14};
constexpr Range exerciseChunkRange{3, 15};
constexpr int fewestExercises = 6;
constexpr int fewestWords = 8;

int idOf(int number)
{
    // The ids run on from 272 but skip 288: lesson 16 has 272 + 15 = 287, lesson 17 would have 288
    // and gets 289, and all later ones are shifted by one too.
    const int id = firstId + number - 1;
    return id < unusedId ? id : id + 1;
}

Phrase readPhrase(const Field& field, int lesson, const QString& name, const Voice& voice)
{
    const JapaneseText japanese(field["ja"]);
    // The utterance takes the plain text, without readings and joints. The list of other keys must
    // name every key a phrase may have besides its languages, as readTranslations refuses the
    // rest.
    return {japanese, readTranslations(field, lessonLanguages(), {"who", "ja", "romaji", "say"}),
            readUtterance(field, "lessons/" + twoDigits(lesson), name, japanese.plain(), voice)};
}

/// The exercise's pool shows a line's chunks sorted by their code units: that order must not be the answer.
void requireHiddenOrder(const Field& field, const JapaneseText& japanese)
{
    const QStringList chunks = japanese.chunks();
    QStringList sorted = chunks;
    sorted.sort();
    // A line with too few or too many chunks makes no exercise and may stand in any order. Of the
    // others, あ|い|う would be refused, as sorting leaves it unchanged.
    field.require(!exerciseChunkRange.holds(chunks.size()) || sorted != chunks,
                  "the exercise's pool would show " + japanese.plain() +
                      " in its right order: cut it at other joints");
}

void addPage(Lesson& lesson, const Field& field, const Cast& cast)
{
    Page page;
    for (const Field& line : field["lines"].items()) {
        const QString who = line["who"].text();
        // Before the lookup of the voice below, which relies on the name being there.
        line.require(cast.characters.contains(who), '"' + who + "\" is not in the cast");
        // Counts the pages and lines added so far, so the second line of the first page is "1-2".
        // The page may therefore join the lesson only after its last line, and each line must be
        // appended before the next is named.
        const QString name = QString("%1-%2").arg(lesson.pages.size() + 1).arg(page.size() + 1);
        page << readPhrase(line, lesson.number, name, cast.characters[who]);
        requireHiddenOrder(line["ja"], page.last().japanese);
    }
    field.require(!page.isEmpty(), "the page has no lines");
    lesson.pages << page;
}

void addWord(Lesson& lesson, const Field& field, const Cast& cast)
{
    // A word put in between renames all that follow, and SpeechFolder::faultOf then finds other
    // texts under their names.
    const QString name = QString("word-%1").arg(lesson.words.size() + 1);
    lesson.words << readPhrase(field, lesson.number, name, cast.wordNarrator);
}

Translations readNotes(const Field& field)
{
    // Notes are written in simplified Chinese only, and the traditional ones are always derived.
    return {{"cn", field.text()}, {"trcn", traditionalChinese(field.text())}};
}

void requireCount(const Field& field, qsizetype count, Range range, const QString& things)
{
    field.require(range.holds(count),
                  QString("a lesson has %1 to %2 %3").arg(range.fewest).arg(range.most).arg(things));
}

void checkRules(const Lesson& lesson, const Field& field)
{
    const auto makesExercise = [](const Phrase& line) {
        return exerciseChunkRange.holds(line.japanese.chunks().size());
    };
    field.require(lesson.id == idOf(lesson.number), QString("the id must be %1").arg(idOf(lesson.number)));
    requireCount(field, lesson.pages.size(), pageRange, "pages");
    requireCount(field, lesson.lines().size(), lineRange, "lines");
    // Unlike pages and lines, words have no upper limit.
    field.require(lesson.words.size() >= fewestWords, QString("a lesson needs %1 words").arg(fewestWords));
    // At least 6 of the 10 to 14 lines must have 3 to 15 chunks.
    field.require(std::ranges::count_if(lesson.lines(), makesExercise) >= fewestExercises,
                  QString("the exercises need %1 lines of %2 to %3 chunks")
                      .arg(fewestExercises)
                      .arg(exerciseChunkRange.fewest)
                      .arg(exerciseChunkRange.most));
}

} // namespace

QList<Phrase> Lesson::lines() const
{
    QList<Phrase> lines;
    for (const Page& page : pages)
        lines += page;
    return lines;
}

QString twoDigits(qsizetype number)
{
    return QString::number(number).rightJustified(2, '0');
}

Lesson readLesson(const QDir& content, int number, const Cast& cast)
{
    const Field document = Field::load(content.filePath("lessons/" + twoDigits(number) + ".yaml"));
    // Pages and words start out empty, and are filled below.
    Lesson lesson{.number = number,
                  .id = int(document["id"].number()),
                  .japaneseTitle = document["title"]["ja"].text(),
                  .title = readTranslations(document["title"], lessonLanguages(), {"ja"}),
                  .notes = readNotes(document["notes"])};
    for (const Field& page : document["pages"].items())
        addPage(lesson, page, cast);
    for (const Field& word : document["words"].items())
        addWord(lesson, word, cast);
    checkRules(lesson, document);
    return lesson;
}

} // namespace course
