#pragma once

#include <QMutex>
#include <QQuickImageProvider>

#include <future>
#include <map>

namespace toolkit {

/// Packaged or stored pictures for "image://early/<path>", decoded at full size. Those named when it is made
/// are decoded at once on a thread of their own, beside the rest of the start-up, and handed over at their
/// first request; the window's first frame then need not wait for their decoding. Others are decoded when
/// asked for.
class EarlyPictures : public QQuickImageProvider {
public:
    explicit EarlyPictures(const QStringList& paths);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QMutex m_mutex;
    std::map<QString, std::future<QImage>> m_decoding;
};

} // namespace toolkit
