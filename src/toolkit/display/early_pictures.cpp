/*
 * Starts one asynchronous decoding per named path and keeps the futures in a map keyed by path. A
 * request takes its future out of the map, so asking for the same path again decodes the file
 * afresh.
 */
#include "toolkit/display/early_pictures.h"

#include "toolkit/runtime.h"

#include <QImageReader>

namespace toolkit {
namespace {

QImage decode(const QString& file, const QSize& size)
{
    QImageReader reader(file);
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}

} // namespace

EarlyPictures::EarlyPictures(const QStringList& paths)
    : QQuickImageProvider(Image)
{
    for (const QString& path : paths)
        m_decoding[path] = std::async(std::launch::async, decode, device().files.locate(path), QSize());
}

QImage EarlyPictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // The lock covers only the extraction, so waiting in get() holds up no other request.
    auto early = [&] {
        const QMutexLocker lock(&m_mutex);
        return m_decoding.extract(id);
    }();
    const QImage picture = early && !requestedSize.isValid()
                               ? early.mapped().get()
                               : decode(device().files.locate(id), requestedSize);
    *size = picture.size();
    return picture;
}

} // namespace toolkit
