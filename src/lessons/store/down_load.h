#pragma once

#include "lessons/store/media_loader.h"
#include "toolkit/data/xml.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/singleton.h"

namespace lessons {

/// The store and downloader of the lessons. It gets one lesson ready at a time, while the screens keep
/// reading the one that it published last.
class DownLoad : public toolkit::EventDispatcher, public toolkit::Singleton<DownLoad> {
public:
    /// A lesson's file is being read or its media are being fetched.
    static inline const QString START_LOAD = "startLoad";
    /// The lesson is ready to be published. For a complete lesson whose files are all still on disk, this is
    /// sent inside the starting call; for one that has lost a file, once that file has been fetched again.
    static inline const QString LOAD_FINISH = "loadFinish";
    static inline const QString NET_DISCONNECT = "netDisconnect";
    static inline const QString STOP_DOWN_LOAD = "stopDownLoad";

    explicit DownLoad(Token) { allChange(); }

    /// Looks up which lessons are complete in the present mother language.
    void allChange();

    /// Starts the lesson at `index` of `classJsonArray`, and abandons any other.
    void startDownLoad(unsigned index);
    void playNext() { startDownLoad(m_jsonNum + 1); }
    void playPrivious() { startDownLoad(m_jsonNum - 1); }
    /// Starts the complete lesson that follows the published one, or else the first complete one.
    void loopPlayAll();

    /// Publishes the lesson that has become ready.
    void loadFinish();

    /// Abandons the work in progress. The store keeps what has arrived.
    void cleanAll();
    void stopDownLoad();

    const Lesson& lesson() const { return m_published; }
    /// The published lesson's position and id.
    unsigned jsonNum() const { return m_jsonNum; }
    unsigned jsonStr() const { return classJsonArray[m_jsonNum]; }
    bool hasNext() const { return m_hasNext; }
    bool hasPrivious() const { return m_hasPrivious; }
    double downLoadRate() const { return m_downLoadRate; }

private:
    void readFile(const StoredLesson& stored);
    void takeFile(const StoredLesson& stored, const std::optional<toolkit::XmlDocument>& file);
    MediaLoader& makeLoader(const StoredLesson& stored, const MediaQueue& queue);
    void reportRate(double rate);
    /// Fetches again the files that the disk has lost.
    void fetchMissing(const StoredLesson& stored, const MediaQueue& missing);
    /// Counts only the files that the disk holds, in the store and in the rate shown.
    void countAgain(const StoredLesson& stored, const MediaQueue& missing);
    /// Completes the lesson once its media are all on disk, and fails it when a file fetched again is
    /// still missing.
    void complete(const StoredLesson& stored);
    void fail();

    Lesson m_published;
    unsigned m_jsonNum = 0;
    bool m_hasNext = true;
    bool m_hasPrivious = true;
    QList<unsigned> m_haveDownArray;

    Lesson m_started;
    unsigned m_startedNum = 0;
    double m_downLoadRate = 0;
    platform::Pending m_fileRead;
    std::optional<MediaLoader> m_loader;
    /// Files that were fetched again and are still missing fail the download, rather than go round.
    bool m_hasFetchedMissing = false;
};

} // namespace lessons
