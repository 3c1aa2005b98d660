/*
 * Selects a content file by its position in the list of its kind, gets its records from the store
 * or the XML file, and announces them. Selecting only dispatches DECIDE_DOWN; the load starts when
 * loadClass is called. After LOAD_FINISH the listener calls loadFinish, which copies the loaded
 * file into the published one. Files other than kana then have their media fetched in the
 * background until that ends, fails or is stopped.
 */
#include "kana_chart/loader/down_load.h"

#include "kana_chart/loader/kana_file_reader.h"
#include "shell/config.h"

namespace kana_chart {

using shell::Config;

// The lists of downloaded files are read once, here; a missing entry counts as no downloads.
DownLoad::DownLoad(Token)
    : m_haveDownArray(Config::per().read<QList<QStringList>>("haveDownArray").value_or(QList<QStringList>()))
{
}

void DownLoad::startDownLoad(unsigned index, ContentKind kind, unsigned classNum)
{
    m_nowClassNum = kind;
    m_classNum = classNum;
    select(index);
}

void DownLoad::loadClass()
{
    load(identifiersOf(m_nowClassNum).value(m_index));
}

void DownLoad::loadFinish()
{
    // A copy of the lists, so msArray and its companions stay unchanged while a later file loads,
    // until loadFinish runs again. The title and mp3Array already follow the newly loaded file.
    m_published = *m_loaded;
    m_hasNext = m_index + 1 != identifiersOf(m_nowClassNum).size();
    m_hasPrivious = m_index != 0;
}

void DownLoad::cleanAll()
{
    // The flag also covers a file still being read: keep will store it but start no media
    // download.
    m_isStopped = true;
    m_media.reset();
}

void DownLoad::stopDownLoad()
{
    stopWith(STOP_DOWN_LOAD);
}

void DownLoad::playNext()
{
    if (m_index + 1 < identifiersOf(m_nowClassNum).size())
        select(m_index + 1);
}

void DownLoad::playPrivious()
{
    if (m_index > 0)
        select(m_index - 1);
}

void DownLoad::loopPlayAll()
{
    const QStringList downloaded = m_haveDownArray.value(static_cast<int>(m_nowClassNum));
    if (downloaded.isEmpty())
        return;
    // Wraps around: after the last of three, (2 + 1) % 3 is 0. A current file that is not in the
    // list gives -1 + 1, which is also the first.
    const QString& next = downloaded.at((downloaded.indexOf(m_name.identifier) + 1) % downloaded.size());
    if (const qsizetype index = identifiersOf(m_nowClassNum).indexOf(next); index >= 0)
        m_index = static_cast<unsigned>(index);
    load(next);
}

void DownLoad::select(unsigned index)
{
    m_index = index;
    dispatchEvent(DECIDE_DOWN);
}

void DownLoad::load(const QString& identifier)
{
    const FileName name = FileName::inMotherLanguage(m_nowClassNum, identifier);
    // Set before the read begins, because keep compares it with the name of the arriving file to
    // tell whether that file is still awaited.
    m_name = name;
    m_isStopped = false;
    // A stored file with nothing to show is passed over and read afresh from its XML.
    if (const auto stored = KanaCache(name.jsonStr()).read(); stored && !hasNothingToShow(*stored, name.kind))
        return announce(toolkit::makeRef(*stored));

    m_read = toolkit::XmlDocument::load(name.path(), [this, name](const auto& document) {
        if (const auto parsed = document ? readKanaFile(document->root(), name) : std::nullopt)
            keep(name, *parsed);
    });
    dispatchEvent(START_LOAD);
}

// The loader may move on to another file before this call and during its announcement.
void DownLoad::keep(const FileName& name, const KanaFile& parsed)
{
    const KanaCache cache(name.jsonStr());
    const auto file = toolkit::makeRef(parsed);
    const bool isKana = name.isKana();
    // Decided before the announcement, whose listeners may load another file and so change m_name.
    const bool isAwaited = name == m_name;
    cache.keep(*file);
    if (isAwaited)
        announce(file);

    if (isKana)
        cache.markFinished();
    else if (isAwaited && !m_isStopped)
        m_media.emplace(file, cache, [this] { stopWith(NET_DISCONNECT); });
    Config::per().save();
}

void DownLoad::announce(const Ref<KanaFile>& file)
{
    m_loaded = file;
    m_uiArray = file->uiArray.value_or(m_uiArray);
    dispatchEvent(LOAD_FINISH);
}

void DownLoad::stopWith(const QString& type)
{
    // Stops first and dispatches after, so a listener that starts a new load does not have it
    // stopped again.
    cleanAll();
    dispatchEvent(type);
}

} // namespace kana_chart
