#pragma once

#include "shell/notice/reachability_monitor.h"
#include "shell/notice/send_message.h"
#include "toolkit/singleton.h"

#include <QProperty>

#include <list>

namespace shell {

/// Publishes what the remote notice announces, and whether the network is there.
class CustomAdvertise : public toolkit::Singleton<CustomAdvertise> {
public:
    /// The first call brings the notice's address; without one it throws std::invalid_argument.
    static CustomAdvertise& getInstance(const std::optional<QString>& address = std::nullopt);

    explicit CustomAdvertise(Token);
    ~CustomAdvertise();

    static inline bool isCanNet = false;
    static inline QProperty<bool> isUpdate{false};
    static inline bool isMustUpdate = false;

private:
    void fetchNotice();
    void hearMonitor(bool isReachable);

    static inline QString s_address;
    bool m_isHandled = false;
    std::list<SendMessage> m_fetches;
    std::optional<ReachabilityMonitor> m_monitor;
    /// The notice and the network wait until the first view has been drawn.
    toolkit::Timer m_firstFetch{nullptr};
};

} // namespace shell
