#pragma once

#include "platform/http.h"
#include "platform/video.h"

#include <QThread>

namespace platform {

/// Plays videos through Qt Multimedia, whose machinery is loaded when the first one opens.
class QtVideo : public Video {
public:
    explicit QtVideo(Http& http)
        : m_http(http)
    {
    }
    ~QtVideo() override;

    std::unique_ptr<VideoStream> open(const QUrl& address) override;

private:
    Http& m_http;
    QThread m_playerThread;
};

} // namespace platform
