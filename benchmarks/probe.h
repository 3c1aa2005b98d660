#pragma once

#include "benchmarks/readings.h"
#include "support/real_app.h"

namespace bench {

/// The files of one installation of the app.
struct Installation {
    QString dataFolder;
    QString settingsFile;
};

/// A measurement taken from inside the app. Each run has a process of its own, so that it finds nothing
/// loaded by the run before it.
class Probe {
public:
    using Body = Readings (*)(const Installation&);
    static inline const QString option = "--probe";

    Probe(QString name, Body body);

    /// Throws if the run fails.
    Readings runOn(const support::RealApp& app) const;
    /// The other end of runOn(), given what follows `option` on the command line.
    static void serve(const QStringList& arguments);

private:
    QString m_name;
};

} // namespace bench
