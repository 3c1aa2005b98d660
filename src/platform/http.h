#pragma once

#include "platform/pending.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace platform {

struct HttpRequest {
    enum class Method { Get, Head, Post };

    QString url;
    Method method = Method::Get;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    /// An answer is held whole in memory, so a longer one fails.
    qint64 maxAnswerBytes = 64 * 1024 * 1024;
};

struct HttpAnswer {
    /// 0 when no server answered.
    int status = 0;
    /// The body arrived to its announced end.
    bool isWhole = false;
    QByteArray body;

    bool succeeded() const { return isWhole && status >= 200 && status < 300; }
};

/// Web requests.
class Http {
public:
    using Delivery = std::function<void(const HttpAnswer&)>;
    /// `expected` is 0 or less when the server announced no length.
    using Progress = std::function<void(qint64 received, qint64 expected)>;

    virtual ~Http() = default;

    /// Delivers exactly one answer, after this call has returned.
    virtual Pending send(const HttpRequest& request, Delivery deliver, Progress progress = {}) = 0;
};

} // namespace platform
