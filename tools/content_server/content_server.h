#pragma once

#include <QString>

#include <httplib.h>

#include <mutex>
#include <optional>

namespace content_server {

struct Options {
    /// The folder that is served.
    QString root;
    /// The file that receives form records, one JSON object to a line.
    QString recordsFile;
    /// The Basic credential that a form post must bring. While it is empty, every post is refused.
    QString credential;
};

/// Serves the course's downloads and takes form records, on the loopback address only.
class ContentServer {
public:
    explicit ContentServer(Options options);

    /// Takes `port`, or any free one for 0, and gives back the one taken.
    std::optional<int> bind(int port);
    /// Answers requests until stop() is called.
    void serve() { m_http.listen_after_bind(); }
    void stop() { m_http.stop(); }

    httplib::Server& http() { return m_http; }

private:
    void sendFile(const httplib::Request& request, httplib::Response& response) const;
    void takeRecord(const httplib::Request& request, httplib::Response& response);
    bool isAuthorised(const httplib::Request& request) const;

    Options m_options;
    httplib::Server m_http;
    std::mutex m_recordsLock;
};

} // namespace content_server
