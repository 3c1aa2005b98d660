#pragma once

#include "kana_chart/loader/content_kinds.h"
#include "kana_chart/loader/media_download.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/singleton.h"

namespace kana_chart {

/// Loads one content file at a time, from the store when it can, and publishes its records.
class DownLoad : public toolkit::EventDispatcher, public toolkit::Singleton<DownLoad> {
public:
    /// An index was selected; the listener answers with loadClass().
    static inline const QString DECIDE_DOWN = "decideDown";
    /// The file is not in the store and is being read. Nothing follows when it is missing or broken.
    static inline const QString START_LOAD = "startLoad";
    /// The records are ready. For a stored file this comes before loadClass() returns.
    static inline const QString LOAD_FINISH = "loadFinish";
    static inline const QString NET_DISCONNECT = "netDisconnect";
    static inline const QString STOP_DOWN_LOAD = "stopDownLoad";

    explicit DownLoad(Token);

    void startDownLoad(unsigned index, ContentKind kind, unsigned classNum = 0);
    void loadClass();
    /// Publishes `msArray`, `pvArray` and `allSubArray`; the listener of LOAD_FINISH calls it first.
    void loadFinish();
    /// Stops the fetching of media. A file that is being read is still kept when it arrives.
    void cleanAll();
    void stopDownLoad();

    void playNext();
    void playPrivious();
    /// Loads the next of the files that have been downloaded, starting over after the last.
    void loopPlayAll();
    bool hasNext() const { return m_hasNext; }
    bool hasPrivious() const { return m_hasPrivious; }

    QString jsonStr() const { return m_name.jsonStr(); }
    unsigned classNum() const { return m_classNum; }
    const QList<ItemList>& msArray() const { return m_published.msArray; }
    const MediaList& pvArray() const { return m_published.pvArray; }
    const ItemList& allSubArray() const { return m_published.allSubArray; }
    const ItemList& mp3Array() const { return m_loaded->mp3Array; }
    const QString& title() const { return m_loaded->title; }
    const QString& important() const { return m_loaded->important; }
    /// The page of the last file that had one.
    const records::PageElements& uiArray() const { return m_uiArray; }

    /// The example words of the kana in the study panel, once one of them has been tapped.
    Ref<records::WordList> wordAc;

private:
    void select(unsigned index);
    void load(const QString& identifier);
    void keep(const FileName& name, const KanaFile& parsed);
    void announce(const Ref<KanaFile>& file);
    void stopWith(const QString& type);

    ContentKind m_nowClassNum = ContentKind::KanaBasic;
    unsigned m_index = 0;
    unsigned m_classNum = 0;
    const QList<QStringList> m_haveDownArray;

    FileName m_name;
    Ref<KanaFile> m_loaded = toolkit::makeRef<KanaFile>();
    KanaFile m_published;
    records::PageElements m_uiArray;
    bool m_hasNext = false;
    bool m_hasPrivious = false;

    bool m_isStopped = false;
    platform::Pending m_read;
    std::optional<MediaDownload> m_media;
};

} // namespace kana_chart
