/*
 * Sends HEAD requests on a timer and passes on changes in whether any answer came.
 */
#include "shell/notice/reachability_monitor.h"

#include "toolkit/runtime.h"

namespace shell {
namespace {
constexpr toolkit::Duration pollInterval{4000};
}

ReachabilityMonitor::ReachabilityMonitor(QString address, Report report)
    : m_address(std::move(address))
    , m_report(std::move(report))
{
    probe();
    m_poll.repeat(pollInterval, [this] { probe(); });
}

void ReachabilityMonitor::probe()
{
    // One probe at a time: a tick that finds one still waiting is skipped.
    if (m_probe)
        return;

    const platform::HttpRequest request{.url = m_address, .method = platform::HttpRequest::Method::Head};
    m_probe = toolkit::device().http.send(request, [this](const platform::HttpAnswer& answer) {
        m_probe.reset();
        // Any HTTP status counts, so even a 404 proves the network is there.
        const bool isReachable = answer.status != 0;
        if (std::exchange(m_isReachable, isReachable) != isReachable)
            m_report(isReachable);
    });
}

} // namespace shell
