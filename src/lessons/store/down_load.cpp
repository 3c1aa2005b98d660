/*
 * Gets a lesson ready in m_started and copies it to m_published only when loadFinish is called. A
 * start uses what the store knows: a complete lesson is checked against the disk, a partly fetched
 * one resumes its queue, and an unknown one has its file read first. Media then go through one
 * MediaLoader, whose reports lead to complete or fail. Listeners learn the outcome from
 * LOAD_FINISH or NET_DISCONNECT.
 */
#include "lessons/store/down_load.h"

#include "lessons/store/control_data.h"
#include "lessons/store/lesson_file.h"
#include "shell/config.h"

namespace lessons {

using shell::Config;

void DownLoad::allChange()
{
    m_haveDownArray = StoredLesson::completeIn(Config::localLanguage);
}

void DownLoad::startDownLoad(unsigned index)
{
    cleanAll();
    // Also catches the steps past either end: next from position 35 gives 36, and previous from 0
    // wraps round to the largest unsigned value.
    if (index >= classJsonArray.size())
        return fail();

    // Whatever the learner chooses meanwhile, the lesson finishes in this language.
    const StoredLesson stored(Config::localLanguage, classJsonArray[index]);
    const std::optional<Lesson> known = stored.lesson();
    m_startedNum = index;
    m_started = known.value_or(Lesson());
    m_hasFetchedMissing = false;
    if (known && stored.isComplete()) {
        const MediaQueue missing = MediaQueue::missingOf(m_started, stored.id());
        if (missing.isEmpty())
            return dispatchEvent(LOAD_FINISH);
        dispatchEvent(START_LOAD);
        return fetchMissing(stored, missing);
    }

    dispatchEvent(START_LOAD);
    if (const auto queue = known ? stored.queue() : std::nullopt)
        makeLoader(stored, *queue).resume();
    else
        readFile(stored);
}

void DownLoad::loopPlayAll()
{
    // No lesson is complete in a language that the learner has only just changed to.
    const unsigned first = m_haveDownArray.value(0, jsonStr());
    // With 272, 275 and 280 complete, 275 leads to 280, while 280 runs past the end and falls back
    // to 272. An id not in the list has index -1, so the lookup starts at 0. With an empty list
    // the published lesson itself is started again.
    const unsigned id = m_haveDownArray.value(m_haveDownArray.indexOf(jsonStr()) + 1, first);
    startDownLoad(unsigned(std::ranges::find(classJsonArray, id) - classJsonArray.begin()));
}

void DownLoad::loadFinish()
{
    m_published = m_started;
    m_jsonNum = m_startedNum;
    m_hasNext = m_jsonNum + 1 < classJsonArray.size();
    m_hasPrivious = m_jsonNum > 0;
    Config::localClassStr = QString::number(jsonStr());
}

void DownLoad::cleanAll()
{
    m_fileRead.cancel();
    m_loader.reset();
}

void DownLoad::stopDownLoad()
{
    cleanAll();
    dispatchEvent(STOP_DOWN_LOAD);
}

void DownLoad::readFile(const StoredLesson& stored)
{
    m_fileRead = toolkit::XmlDocument::load(Config::xmlAdress + QString::number(stored.id()) + ".xml",
                                            std::bind_front(&DownLoad::takeFile, this, stored));
}

void DownLoad::takeFile(const StoredLesson& stored, const std::optional<toolkit::XmlDocument>& file)
{
    m_started = file ? readLessonFile(file->root(), stored.id(), stored.language()) : Lesson();
    // A file that could not be loaded and one without pages both end here.
    if (m_started.pvArray.isEmpty())
        return fail();

    const MediaQueue queue = MediaQueue::missingOf(m_started, stored.id());
    // Saved before any media are fetched, so that a later start can resume from this queue without
    // reading the file again.
    stored.keep(m_started, queue);
    MediaLoader& loader = makeLoader(stored, queue);
    queue.haveDownLoadNum > 0 ? loader.resume() : loader.start();
}

MediaLoader& DownLoad::makeLoader(const StoredLesson& stored, const MediaQueue& queue)
{
    // Replaces any earlier loader, even the one whose finished report is running now. The closure
    // holds its own copy of stored, because the caller's may be a local.
    return m_loader.emplace(stored, queue,
                            MediaLoader::Reports{.progress = [this](double rate) { reportRate(rate); },
                                                 .finished = [this, stored] { complete(stored); },
                                                 .failed = [this] { fail(); }});
}

void DownLoad::reportRate(double rate)
{
    m_downLoadRate = rate;
    ControlData::getInstance().setRate(rate);
}

void DownLoad::fetchMissing(const StoredLesson& stored, const MediaQueue& missing)
{
    m_hasFetchedMissing = true;
    countAgain(stored, missing);
    makeLoader(stored, missing).resume();
}

void DownLoad::countAgain(const StoredLesson& stored, const MediaQueue& missing)
{
    // The queue is not empty here, so the divisor is at least 1. With 18 of 20 files on disk the
    // rate goes back to 0.9.
    reportRate(double(missing.haveDownLoadNum) / missing.allDownLoadNum);
    stored.keep(missing);
}

void DownLoad::complete(const StoredLesson& stored)
{
    // A file counted as stored may be gone since, as when the storage folder has moved during a download.
    const MediaQueue missing = MediaQueue::missingOf(m_started, stored.id());
    if (!missing.isEmpty()) {
        if (!m_hasFetchedMissing)
            return fetchMissing(stored, missing);
        countAgain(stored, missing);
        return fail();
    }

    // Marked before allChange reads the list again, so that loopPlayAll can find this lesson.
    stored.markComplete();
    allChange();
    dispatchEvent(LOAD_FINISH);
}

void DownLoad::fail()
{
    // Cleans before sending, so that work begun by a listener is not abandoned here.
    cleanAll();
    dispatchEvent(NET_DISCONNECT);
}

} // namespace lessons
