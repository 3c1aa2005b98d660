#pragma once

#include "toolkit/panels/timer.h"

#include <optional>

namespace shell {

/// Probes an address every four seconds, and reports after the first probe and at every change.
class ReachabilityMonitor : public QObject {
public:
    using Report = std::function<void(bool isReachable)>;

    ReachabilityMonitor(QString address, Report report);

private:
    void probe();

    QString m_address;
    Report m_report;
    std::optional<bool> m_isReachable;
    std::optional<platform::Pending> m_probe;
    toolkit::Timer m_poll{this};
};

} // namespace shell
