/*
 * Gathers the jobs of a build and refuses a second job for the same output; the shorter forms all
 * end in the add() that checks this.
 */
#include "engine/plan.h"

#include "engine/files.h"
#include "engine/source_error.h"

namespace course {

void Plan::add(Job job)
{
    for (const QString& output : job.outputs) {
        if (makes(output))
            throw SourceError(output, "two sources want to make this file");
        m_outputs << output;
    }
    m_jobs << std::move(job);
}

void Plan::add(const QString& output, const Fingerprint& inputs, std::function<QByteArray()> make)
{
    add({{output}, inputs, [make = std::move(make)] { return QByteArrayList{make()}; }});
}

void Plan::write(const QString& output, const QByteArray& bytes)
{
    // The bytes themselves are the inputs, so changed bytes put the job out of date.
    add(output, Fingerprint().with(bytes), [bytes] { return bytes; });
}

void Plan::copy(const QString& output, const QString& sourceFile)
{
    write(output, readFile(sourceFile));
}

} // namespace course
