/*
 * Sends requests through one QNetworkAccessManager and delivers each finished reply as an
 * HttpAnswer. Signals of a reply pass through a listener object that belongs to it: progress
 * reports enforce the size limit, and the finish builds the answer and releases the reply.
 * Cancelling cuts off the listener first, so nothing is delivered afterwards.
 */
#include "platform/qt/qt_http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace platform {
namespace {

HttpAnswer answerOf(QNetworkReply& reply, qint64 maxBytes)
{
    HttpAnswer answer{.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    // A failed or oversized reply keeps its status but has an empty body. The status is 0 when no
    // HTTP response came at all.
    answer.isWhole = reply.error() == QNetworkReply::NoError && reply.bytesAvailable() <= maxBytes;
    if (answer.isWhole)
        answer.body = reply.readAll();
    return answer;
}

} // namespace

QtHttp::QtHttp(Duration patience)
    : m_patience(patience)
{
}

QtHttp::~QtHttp() = default;

Pending QtHttp::send(const HttpRequest& request, Delivery deliver, Progress progress)
{
    QNetworkReply* reply = start(request);
    const qint64 maxBytes = request.maxAnswerBytes;

    // The connections go through a listener of their own, so that cancelling leaves Qt's own ones alone.
    auto* listener = new QObject(reply);
    QObject::connect(reply, &QNetworkReply::downloadProgress, listener,
                     [=](qint64 received, qint64 expected) {
                         // Qt gives -1 for an unknown total. With a limit of 1000 bytes, a
                         // declared 5000 aborts at the first report, and an undeclared size aborts
                         // once more than 1000 have come. The abort finishes the reply, so deliver
                         // still gets an answer, one that is not whole.
                         if (std::max(received, expected) > maxBytes)
                             reply->abort();
                         else if (progress)
                             progress(received, expected);
                     });
    QObject::connect(reply, &QNetworkReply::finished, listener, [=] {
        // Deletion waits for the event loop, so the reply can still be read on the next line.
        reply->deleteLater();
        deliver(answerOf(*reply, maxBytes));
    });

    return Pending([reply = QPointer(reply), listener] {
        if (!reply)
            return;
        // abort() emits finished, which would deliver an answer to a cancelled request if the
        // listener were still connected.
        reply->disconnect(listener);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    });
}

QNetworkReply* QtHttp::start(const HttpRequest& request)
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest outgoing{QUrl(request.url)};
    // The timeout is counted in milliseconds and starts afresh whenever bytes move, so a slow but
    // steady transfer is not cut off.
    outgoing.setTransferTimeout(static_cast<int>(m_patience.count()));
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        outgoing.setRawHeader(name, value);

    switch (request.method) {
    case HttpRequest::Method::Head:
        return m_network->head(outgoing);
    case HttpRequest::Method::Post:
        // A redirect must not carry the credential to another host.
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::SameOriginRedirectPolicy);
        return m_network->post(outgoing, request.body);
    case HttpRequest::Method::Get:
        break;
    }
    return m_network->get(outgoing);
}

} // namespace platform
