#pragma once

#include "engine/plan.h"
#include "engine/problems.h"

#include <QDir>
#include <QMap>

namespace course {

/// The folder that holds the built course, with a ledger of what each file in it was made from.
class OutputFolder {
public:
    explicit OutputFolder(const QString& path);

    /// Whether a build from exactly these sources was finished here and none of its files has gone.
    bool isCompleteFor(const Fingerprint& sources) const;
    void markCompleteFor(const Fingerprint& sources);

    /// Removes what the plan no longer makes, runs the jobs that are out of date and counts the files made.
    int update(const Plan& plan, int threads, Problems& problems);

private:
    bool isUpToDate(const Job& job) const;
    void removeStaleFiles(const Plan& plan);
    void run(const Job& job) const;
    void enter(const Job& job, const QByteArray& inputs);
    void saveLedger() const;

    QDir m_folder;
    QByteArray m_sources;
    QMap<QString, QByteArray> m_inputsByFile;
};

} // namespace course
