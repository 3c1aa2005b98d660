#pragma once

#include "support/paths.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <thread>

namespace content_server {
class ContentServer;
}
namespace httplib {
class Server;
}

namespace support {

/// The real content server on a free loopback port, for as long as this lives.
class LocalServer {
public:
    static inline const QString credential = "dGVzdDpvbmx5";

    /// `prepare` may teach the server faults before it starts.
    explicit LocalServer(const QString& root = serverFolder(),
                         const std::function<void(httplib::Server&)>& prepare = {});
    ~LocalServer();

    int port() const { return m_port; }
    /// Its root address, ending in a slash.
    QString address() const { return QString("http://127.0.0.1:%1/").arg(m_port); }
    QString recordsFile() const { return m_folder.filePath("feedback.jsonl"); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<content_server::ContentServer> m_server;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace support
