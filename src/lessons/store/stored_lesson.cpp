/*
 * Keeps one lesson and its download queue in the config store, one key per field, with the
 * language and the id at the head of the key. The two field lists serve writing and reading alike,
 * so the keys cannot drift apart. A read yields a value only if each field was found and the sizes
 * agree. The writing methods set their keys first and then save once.
 */
#include "lessons/store/stored_lesson.h"

#include "lessons/store/media_address.h"
#include "shell/config.h"
#include "toolkit/data/store.h"

namespace lessons {
namespace {

using shell::Config;

const QString kind = "book";
const QString finishKey = "loadFinish";
const QString completeListKey = "haveDownArray";

// A lesson and its queue are stored field by field, each under a key of its own.
constexpr auto lessonFields = [](auto& lesson, auto&& field) {
    field("msArray", lesson.msArray);
    field("pvArray", lesson.pvArray);
    field("allSubArray", lesson.allSubArray);
    field("wordArray", lesson.wordArray);
    field("important", lesson.important);
    field("title", lesson.title);
};

constexpr auto queueFields = [](auto& queue, auto&& field) {
    field("mp3Array", queue.mp3Array);
    field("pictureArray", queue.pictureArray);
    field("allDownLoadNum", queue.allDownLoadNum);
    field("haveDownLoadNum", queue.haveDownLoadNum);
};

template <class T>
std::optional<T> readFields(const QString& prefix, auto fieldsOf)
{
    T whole;
    bool isWhole = true;
    // Field is deduced from the member, so the store is asked for exactly that type. One absent
    // field leaves isWhole false, and the half-filled value is dropped.
    fieldsOf(whole, [&]<class Field>(const char* name, Field& field) {
        const auto stored = Config::per().read<Field>(prefix + name);
        isWhole = isWhole && stored;
        field = stored.value_or(Field{});
    });
    return isWhole ? std::optional(whole) : std::nullopt;
}

void setFields(const QString& prefix, const auto& whole, auto fieldsOf)
{
    fieldsOf(whole, [&](const char* name, const auto& field) { Config::per().set(prefix + name, field); });
}

/// Points the local addresses at today's storage folder. The store keeps them as they were written, and
/// the folder may have moved since, as an app's folder can at an update.
void findMediaHere(Lesson& lesson, unsigned id)
{
    // The address is worked out afresh from saveUrl; the stored mp3 is overwritten without being
    // consulted.
    const auto here = [id](auto& spoken) { spoken.mp3 = media_address::local(id, spoken.saveUrl); };
    for (records::LessonSlide& slide : lesson.pvArray)
        slide.picture = media_address::local(id, slide.pictureName);
    for (Lines& page : lesson.msArray)
        std::ranges::for_each(page, here);
    std::ranges::for_each(lesson.allSubArray, here);
    std::ranges::for_each(lesson.wordArray, here);
}

} // namespace

QList<unsigned> StoredLesson::completeIn(const QString& language)
{
    auto ids = Config::per().read<QList<unsigned>>(language + completeListKey).value_or(QList<unsigned>());
    // The binary search relies on classJsonArray being ascending. An id that is not in it is
    // dropped.
    ids.removeIf([](unsigned id) { return !std::ranges::binary_search(classJsonArray, id); });
    return ids;
}

std::optional<Lesson> StoredLesson::lesson() const
{
    auto lesson = readFields<Lesson>(prefix(), lessonFields);
    // There must be as many pages of lines as slides: 12 slides with 11 pages yield nothing.
    const bool isSound =
        lesson && !lesson->pvArray.isEmpty() && lesson->pvArray.size() == lesson->msArray.size();
    if (!isSound)
        return std::nullopt;
    findMediaHere(*lesson, m_id);
    return lesson;
}

std::optional<MediaQueue> StoredLesson::queue() const
{
    const auto queue = readFields<MediaQueue>(prefix(), queueFields);
    // Stored and waiting files must add up to the total: 15 stored and 25 waiting fit a total of
    // 40, while 24 waiting yield nothing.
    return queue && queue->haveDownLoadNum + queue->size() == queue->allDownLoadNum ? queue : std::nullopt;
}

bool StoredLesson::isComplete() const
{
    return Config::per().read<QString>(prefix() + finishKey).has_value();
}

void StoredLesson::keep(const Lesson& lesson, const MediaQueue& queue) const
{
    setFields(prefix(), lesson, lessonFields);
    // This call also saves, so the lesson's fields set above go out together with the queue's.
    keep(queue);
}

void StoredLesson::keep(const MediaQueue& queue) const
{
    setFields(prefix(), queue, queueFields);
    Config::per().save();
}

void StoredLesson::markComplete() const
{
    QList<unsigned> ids = completeIn(m_language);
    if (!ids.contains(m_id))
        ids.append(m_id);
    std::ranges::sort(ids);

    Config::per().set(prefix() + finishKey, "finish");
    // This key lacks the language; isComplete() reads the one above.
    Config::per().set(QString::number(m_id) + kind + finishKey, "finish");
    Config::per().set(m_language + completeListKey, ids);
    Config::per().save();
}

QString StoredLesson::prefix() const
{
    // Language en and id 101 give en101book, and the title then lies under en101booktitle.
    return m_language + QString::number(m_id) + kind;
}

} // namespace lessons
