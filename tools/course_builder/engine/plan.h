#pragma once

#include "engine/fingerprint.h"

#include <QList>
#include <QSet>

#include <functional>

namespace course {

/// One piece of work, which may run beside any other.
struct Job {
    QStringList outputs; ///< relative to the output folder
    Fingerprint inputs;
    std::function<QByteArrayList()> make; ///< gives the bytes of each output
};

/// Every file of the built course and the job that makes it.
class Plan {
public:
    void add(Job job);
    void add(const QString& output, const Fingerprint& inputs, std::function<QByteArray()> make);
    void write(const QString& output, const QByteArray& bytes);
    void copy(const QString& output, const QString& sourceFile);

    bool makes(const QString& output) const { return m_outputs.contains(output); }
    const QList<Job>& jobs() const { return m_jobs; }

private:
    QList<Job> m_jobs;
    QSet<QString> m_outputs;
};

} // namespace course
