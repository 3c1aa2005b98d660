/*
 * Answers GET requests with files from below one root folder and appends posted JSON forms to a
 * record file. The constructor sets limits and routes; after that bind() has to succeed before
 * serve(), which blocks until stop(). The library runs the handlers on several threads, so they
 * only read the options and take a lock to append a record.
 */
#include "content_server/content_server.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace content_server {
namespace {

constexpr auto loopback = "127.0.0.1";
constexpr size_t maxRecordBytes = 16 * 1024 * 1024;
constexpr size_t requestsPerConnection = 1000;
/// Stopping waits for idle connections to time out.
constexpr time_t idleSeconds = 1;

enum Status {
    Created = 201,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    BadRange = 416,
    ServerError = 500
};

// Goes by the text after the last dot: "a.b.mp3" gives audio/mpeg, and an ending that is not
// listed gives the general binary type.
const char* mediaTypeOf(const QFileInfo& file)
{
    static const QHash<QString, const char*> types{
        {"mp3", "audio/mpeg"},  {"jpg", "image/jpeg"},      {"png", "image/png"},
        {"flv", "video/x-flv"}, {"xml", "application/xml"},
    };
    return types.value(file.suffix(), "application/octet-stream");
}

// In a file of 100 bytes the last start that passes is 99. A range counted from the end, such as
// "bytes=-500", has -1 as its start and passes too.
bool startsBeyond(const httplib::Ranges& ranges, qint64 size)
{
    return std::ranges::any_of(ranges, [size](const httplib::Range& range) { return range.first >= size; });
}

} // namespace

ContentServer::ContentServer(Options options)
    : m_options(std::move(options))
{
    m_http.set_tcp_nodelay(true);
    m_http.set_keep_alive_max_count(requestsPerConnection);
    m_http.set_keep_alive_timeout(idleSeconds);
    m_http.set_payload_max_length(maxRecordBytes);
    // The library's default would let a second server share the port without a word.
    m_http.set_socket_options([](socket_t socket) {
        // On Linux this lets a restarted server have its port back while old connections linger,
        // but not while another server listens on it.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    m_http.Get(".*", std::bind_front(&ContentServer::sendFile, this));
    m_http.Post(R"(/api/v1/forms/([\w-]+))", std::bind_front(&ContentServer::takeRecord, this));
}

std::optional<int> ContentServer::bind(int port)
{
    // The library reports failure as -1 for any port and as false for a given one; both become -1
    // here.
    const int taken = port == 0                             ? m_http.bind_to_any_port(loopback)
                      : m_http.bind_to_port(loopback, port) ? port
                                                            : -1;
    return taken > 0 ? std::optional(taken) : std::nullopt;
}

void ContentServer::sendFile(const httplib::Request& request, httplib::Response& response) const
{
    // Canonical paths have neither ".." nor links left in them.
    const QString root = QFileInfo(m_options.root).canonicalFilePath();
    const QFileInfo wanted(root + QString::fromStdString(request.path));
    QFile file(wanted.canonicalFilePath());
    // A missing file has an empty canonical path and fails the prefix test. The slash matters:
    // with the root /srv/course, a file in /srv/course-old does not pass. An empty root is refused
    // first, because every absolute path begins with "/".
    const bool isInside = !root.isEmpty() && file.fileName().startsWith(root + '/');
    if (!isInside || !wanted.isFile() || !file.open(QIODevice::ReadOnly)) {
        response.status = NotFound;
    } else if (startsBeyond(request.ranges, file.size())) {
        response.status = BadRange;
    } else {
        // The status is left alone, so that the library can choose between 200 and 206 and cut the
        // requested ranges out of the whole content.
        response.set_header("Accept-Ranges", "bytes");
        response.set_content(file.readAll().toStdString(), mediaTypeOf(wanted));
    }
}

void ContentServer::takeRecord(const httplib::Request& request, httplib::Response& response)
{
    const QJsonDocument fields = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    const bool isJson =
        request.get_header_value("Content-Type").starts_with("application/json") && fields.isObject();
    // The credential counts first: without it the answer is 401, whatever the body holds.
    if (!isAuthorised(request) || !isJson) {
        response.status = isAuthorised(request) ? BadRequest : Unauthorized;
        return;
    }

    const QJsonObject record{
        {"form", QString::fromStdString(request.matches[1])},
        {"received", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {"fields", fields.object()},
    };
    const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';

    // Keeps the lines of simultaneous posts apart. It is declared before the file, so the file is
    // closed while the lock is still held.
    const std::scoped_lock lock(m_recordsLock);
    QFile records(m_options.recordsFile);
    // A write may only reach the buffer, and a full disk then shows at the flush. Created is sent
    // only after that.
    const bool isKept =
        records.open(QIODevice::Append) && records.write(line) == line.size() && records.flush();
    response.status = isKept ? Created : ServerError;
    response.set_content("{}", "application/json");
}

bool ContentServer::isAuthorised(const httplib::Request& request) const
{
    // Comparing digests keeps the time taken from telling how much of a guess was right.
    const auto digest = [](const QByteArray& text) {
        return QCryptographicHash::hash(text, QCryptographicHash::Sha256);
    };
    const auto given = QByteArray::fromStdString(request.get_header_value("Authorization"));
    return !m_options.credential.isEmpty() &&
           digest(given) == digest("Basic " + m_options.credential.toLatin1());
}

} // namespace content_server
