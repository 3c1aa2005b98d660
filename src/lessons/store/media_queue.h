#pragma once

#include "lessons/store/lesson.h"

#include <variant>

namespace lessons {

/// The media of a lesson that have yet to be fetched: all sounds, then all pictures.
struct MediaQueue {
    using Sound = std::variant<records::LessonLine, records::LessonWord>;

    struct File {
        QString server;
        /// Below the folder of all lessons.
        QString path;
    };

    /// Queues whatever of the lesson's media is not at hand.
    static MediaQueue missingOf(const Lesson& lesson, unsigned id);

    qsizetype size() const { return mp3Array.size() + pictureArray.size(); }
    bool isEmpty() const { return size() == 0; }
    File at(qsizetype place) const;

    /// Takes the first file out and counts it as stored.
    void advance();

    QList<Sound> mp3Array;
    Slides pictureArray;
    unsigned allDownLoadNum = 0;
    unsigned haveDownLoadNum = 0;
};

} // namespace lessons
