/*
 * Keeps the records of a content file as separate store entries, each under the file's jsonStr
 * followed by a field name, such as "cna225msArray". Reading succeeds only if the required entries
 * are all there. Writes change the store but do not save it, so callers must call save()
 * afterwards.
 */
#include "kana_chart/loader/kana_cache.h"

#include "shell/config.h"

namespace kana_chart {

using shell::Config;

std::optional<KanaFile> KanaCache::read() const
{
    const auto restore = [this]<class T>(const char* suffix, T& into) {
        const std::optional<T> stored = Config::per().read<T>(m_jsonStr + suffix);
        into = stored.value_or(T());
        return stored.has_value();
    };

    KanaFile file;
    // The chain ends at the first entry that is missing or unreadable, and the partly filled file
    // is then dropped.
    const bool isWhole = restore("msArray", file.msArray) && restore("pvArray", file.pvArray) &&
                         restore("allSubArray", file.allSubArray) && restore("mp3Array", file.mp3Array) &&
                         restore("title", file.title) && restore("important", file.important);
    if (!isWhole)
        return std::nullopt;
    // Left out of the check above, since a file without a page has no such entry.
    file.uiArray = Config::per().read<records::PageElements>(m_jsonStr + "uiArray");
    return file;
}

void KanaCache::keep(const KanaFile& file) const
{
    toolkit::Store& store = Config::per();
    if (file.uiArray)
        store.set(m_jsonStr + "uiArray", *file.uiArray);
    store.set(m_jsonStr + "important", file.important);
    store.set(m_jsonStr + "title", file.title);
    store.set(m_jsonStr + "msArray", file.msArray);
    store.set(m_jsonStr + "pvArray", file.pvArray);
    store.set(m_jsonStr + "allSubArray", file.allSubArray);
    store.set(m_jsonStr + "allLength", static_cast<unsigned>(file.pvArray.size()));
    // Needed for a later read as well: mp3Array is written there, and without it the file does not
    // count as whole.
    keepQueues(file);
}

void KanaCache::keepQueues(const KanaFile& file) const
{
    Config::per().set(m_jsonStr + "pictureArray", file.pictureArray);
    Config::per().set(m_jsonStr + "mp3Array", file.mp3Array);
}

void KanaCache::markFinished() const
{
    Config::per().set(m_jsonStr + "loadFinish", "finish");
}

} // namespace kana_chart
