#pragma once

#include "support/desktop.h"

#include <QList>

namespace bench {

struct Figure {
    const char* name;
    double value;
    double limit;
};
using Figures = QList<Figure>;

/// The built program against an empty window, and with a full store against a nearly empty one.
Figures measureLaunches(support::Desktop& desktop);

inline double median(QList<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A line of a process's memory statistics, such as "VmHWM", in KiB.
double memoryOf(qint64 process, const QByteArray& statistic);

} // namespace bench
