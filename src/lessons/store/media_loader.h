#pragma once

#include "lessons/store/stored_lesson.h"
#include "platform/http.h"

namespace lessons {

/// Fetches a lesson's queued media one file at a time, and saves what is left of the queue after each.
/// Destroying it abandons the work, which `finished` and `failed` may do.
class MediaLoader {
public:
    struct Reports {
        /// The share of the lesson's media that has arrived.
        std::function<void(double rate)> progress;
        std::function<void()> finished;
        std::function<void()> failed;
    };

    MediaLoader(StoredLesson lesson, MediaQueue queue, Reports reports);
    Q_DISABLE_COPY_MOVE(MediaLoader)

    /// For a lesson that has just been read. The rate stays 0 until its first file is stored.
    void start();
    void resume();

private:
    bool request(qsizetype place);
    void receive(const platform::HttpAnswer& answer);
    void reportProgress(qint64 received, qint64 expected) const;
    void countRates();

    StoredLesson m_lesson;
    MediaQueue m_queue;
    Reports m_reports;
    /// The share of the media that is stored, and the share of one file.
    double m_hadRate = 0;
    double m_singleRate = 0;
    platform::Pending m_request;
};

} // namespace lessons
