/*
 * Lists the media that a lesson still lacks, sounds before pictures, along with the counts that
 * progress is worked out from. The order in at and advance must agree, since the loader fetches by
 * place and then drops the front.
 */
#include "lessons/store/media_queue.h"

#include "lessons/store/media_address.h"

namespace lessons {

MediaQueue MediaQueue::missingOf(const Lesson& lesson, unsigned id)
{
    MediaQueue queue;
    const auto add = [&](auto& list, const auto& record, const QString& path) {
        // Counts each record, so a path used by two lines counts twice.
        ++queue.allDownLoadNum;
        if (media_address::isAtHand(id, path))
            ++queue.haveDownLoadNum;
        else
            list.append(record);
    };
    for (const records::LessonLine& line : lesson.allSubArray)
        add(queue.mp3Array, line, line.saveUrl);
    for (const records::LessonWord& word : lesson.wordArray)
        add(queue.mp3Array, word, word.saveUrl);
    for (const records::LessonSlide& slide : lesson.pvArray)
        add(queue.pictureArray, slide, slide.pictureName);
    return queue;
}

MediaQueue::File MediaQueue::at(qsizetype place) const
{
    if (place < mp3Array.size())
        return std::visit(
            [](const auto& sound) {
                return File{sound.mp3Server, sound.saveUrl};
            },
            mp3Array[place]);
    // Places run on from the sounds: with 3 sounds queued, place 4 is the picture at index 1.
    const records::LessonSlide& slide = pictureArray[place - mp3Array.size()];
    return {slide.pictureServer, slide.pictureName};
}

void MediaQueue::advance()
{
    // Needs a queue that is not empty, as removeFirst requires an element.
    mp3Array.isEmpty() ? pictureArray.removeFirst() : mp3Array.removeFirst();
    ++haveDownLoadNum;
}

} // namespace lessons
