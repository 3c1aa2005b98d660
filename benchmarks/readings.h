#pragma once

#include "support/paths.h"

#include <QElapsedTimer>
#include <QMap>

namespace bench {

using Readings = QMap<QString, double>;

inline double median(QList<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

inline double millisecondsOf(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

/// A line of a process's memory statistics, such as "VmHWM", in MiB.
inline double memoryOf(qint64 process, const QByteArray& statistic)
{
    const QByteArray status = support::readFile(QString("/proc/%1/status").arg(process));
    return status.mid(status.indexOf(statistic)).simplified().split(' ').value(1).toDouble() / 1024;
}

} // namespace bench
