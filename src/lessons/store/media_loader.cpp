/*
 * Works through the queue from the front: each answer requests the next file, stores its own, and
 * saves the shortened queue. Any failure ends the work through the failed report, and an empty
 * queue ends it through finished.
 */
#include "lessons/store/media_loader.h"

#include "lessons/store/media_address.h"
#include "toolkit/runtime.h"

namespace lessons {
namespace {

/// Takes a copy, since the listener may destroy the loader.
void endWith(std::function<void()> report)
{
    report();
}

} // namespace

MediaLoader::MediaLoader(StoredLesson lesson, MediaQueue queue, Reports reports)
    : m_lesson(std::move(lesson))
    , m_queue(std::move(queue))
    , m_reports(std::move(reports))
{
}

void MediaLoader::start()
{
    if (m_queue.isEmpty())
        endWith(m_reports.finished);
    else if (!request(0))
        endWith(m_reports.failed);
}

void MediaLoader::resume()
{
    countRates();
    start();
}

bool MediaLoader::request(qsizetype place)
{
    const MediaQueue::File file = m_queue.at(place);
    if (!media_address::staysInLesson(m_lesson.id(), file.path))
        return false;
    m_request =
        toolkit::device().http.send({.url = file.server}, std::bind_front(&MediaLoader::receive, this),
                                    std::bind_front(&MediaLoader::reportProgress, this));
    return true;
}

void MediaLoader::receive(const platform::HttpAnswer& answer)
{
    if (!answer.succeeded())
        return endWith(m_reports.failed);

    // The next file travels while this one is written.
    const bool isNextOnItsWay = m_queue.size() > 1 && request(1);
    // The arrived file is still at place 0, because the queue advances only once it is stored. A
    // failed write therefore leaves it queued for the next attempt.
    if (!media_address::store(m_lesson.id(), m_queue.at(0).path, answer.body)) {
        m_request.cancel();
        return endWith(m_reports.failed);
    }
    m_queue.advance();
    m_lesson.keep(m_queue);
    countRates();
    // Without a next request, either that was the last file or the next path was refused, and the
    // queue tells which.
    if (!isNextOnItsWay)
        endWith(m_queue.isEmpty() ? m_reports.finished : m_reports.failed);
}

void MediaLoader::reportProgress(qint64 received, qint64 expected) const
{
    // An unknown size counts as 0, so the rate waits at the stored share.
    const double share = expected > 0 ? std::min(double(received) / double(expected), 1.0) : 0;
    // With 5 of 20 files stored and half of the sixth received, this is 0.5 * 0.05 + 0.25 = 0.275.
    m_reports.progress(share * m_singleRate + m_hadRate);
}

void MediaLoader::countRates()
{
    m_singleRate = 1.0 / std::max(m_queue.allDownLoadNum, 1U);
    m_hadRate = m_queue.haveDownLoadNum * m_singleRate;
}

} // namespace lessons
