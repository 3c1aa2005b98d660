#pragma once

#include "platform/clock.h"
#include "platform/http.h"

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

/// Web requests through Qt Network, with certificates verified.
class QtHttp : public Http {
public:
    /// A transfer that makes no progress for `patience` fails.
    explicit QtHttp(Duration patience = std::chrono::seconds(20));
    ~QtHttp() override;

    Pending send(const HttpRequest& request, Delivery deliver, Progress progress = {}) override;

private:
    QNetworkReply* start(const HttpRequest& request);

    Duration m_patience;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace platform
