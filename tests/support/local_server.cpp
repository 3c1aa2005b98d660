/*
 * Runs the server on a thread of its own; the constructor returns only once it is running, and the
 * destructor stops it before joining, as join() would otherwise wait for ever.
 */
#include "support/local_server.h"

#include "content_server/content_server.h"

namespace support {

LocalServer::LocalServer(const QString& root, const std::function<void(httplib::Server&)>& prepare)
    : m_server(std::make_unique<content_server::ContentServer>(
          content_server::Options{root, recordsFile(), credential}))
{
    if (prepare)
        prepare(m_server->http());
    m_port = m_server->bind(0).value();
    m_thread = std::thread([this] { m_server->serve(); });
    while (!m_server->http().is_running())
        std::this_thread::yield();
}

LocalServer::~LocalServer()
{
    m_server->stop();
    m_thread.join();
}

} // namespace support
