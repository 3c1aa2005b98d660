/*
 * Works through a file's queues of missing media, one request at a time, starting from the
 * constructor. When an item arrives it leaves its queue, the shortened queues go to the store, and
 * fetchNext saves them and picks the next item. A failure ends the chain with the item still
 * queued.
 */
#include "kana_chart/loader/media_download.h"

#include "shell/config.h"
#include "toolkit/runtime.h"

namespace kana_chart {

MediaDownload::MediaDownload(Ref<KanaFile> file, KanaCache cache, std::function<void()> failed)
    : m_file(std::move(file))
    , m_cache(std::move(cache))
    , m_failed(std::move(failed))
{
    fetchNext();
}

void MediaDownload::fetchNext()
{
    // Looks only for page recordings, passing over other sounds; value(0) gives null when there is
    // none, and the pictures follow.
    if (const auto sound = itemsOf<PageAudio>(m_file->mp3Array).value(0)) {
        fetch(sound->mp3Server, sound->saveUrl, [this, sound] {
            sound->isLoad = true;
            m_file->mp3Array.removeOne(Item(sound));
        });
    } else if (const auto picture = m_file->pictureArray.value(0)) {
        fetch(picture->pictureServer, picture->pictureName,
              [this] { m_file->pictureArray.takeFirst()->isLoad = true; });
    } else {
        m_cache.markFinished();
    }
    shell::Config::per().save();
}

void MediaDownload::fetch(const QString& address, const QString& path, std::function<void()> arrived)
{
    platform::HttpRequest request;
    request.url = address;
    // The answer holds its own copy of m_failed, because running it can destroy this object; no
    // member is used after that call.
    m_request = toolkit::device().http.send(
        request, [this, path, arrived, failed = m_failed](const platform::HttpAnswer& answer) {
            if (!answer.succeeded() ||
                !toolkit::device().files.store(toolkit::settings().kanaMediaFolder, path, answer.body))
                return failed();
            // Must run before keepQueues, or the store would still list the item as missing.
            arrived();
            m_cache.keepQueues(*m_file);
            fetchNext();
        });
}

} // namespace kana_chart
