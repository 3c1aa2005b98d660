/*
 * Rebuilds the files of the output folder whose inputs have changed, by comparing a job's
 * fingerprint with the one that the ledger holds for its outputs. The constructor loads the
 * ledger; update() drops stale files, runs the outdated jobs in parallel and saves the ledger
 * before and after. The line for the sources as a whole then stays "unfinished" until the caller
 * calls markCompleteFor().
 */
#include "engine/output_folder.h"

#include "engine/files.h"
#include "engine/parallel.h"

#include <algorithm>

namespace course {
namespace {

/// One line for the sources as a whole, then a line "fingerprint path" for each file.
constexpr auto ledgerName = "course.ledger";
// Equals no fingerprint, since those are written in hex digits.
constexpr auto unfinished = "unfinished";

} // namespace

OutputFolder::OutputFolder(const QString& path)
    : m_folder(path)
{
    if (!m_folder.exists(ledgerName))
        return;
    QStringList lines = QString(readFile(m_folder.filePath(ledgerName))).trimmed().split('\n');
    m_sources = lines.takeFirst().toLatin1();
    // Everything after the first space is the path, so a path may itself contain spaces.
    for (const QString& line : lines)
        m_inputsByFile.insert(line.section(' ', 1), line.section(' ', 0, 0).toLatin1());
}

bool OutputFolder::isCompleteFor(const Fingerprint& sources) const
{
    const auto exists = [this](const QString& file) { return m_folder.exists(file); };
    return m_sources == sources.hex() && std::ranges::all_of(m_inputsByFile.keys(), exists);
}

void OutputFolder::markCompleteFor(const Fingerprint& sources)
{
    m_sources = sources.hex();
    saveLedger();
}

int OutputFolder::update(const Plan& plan, int threads, Problems& problems)
{
    QList<Job> jobs = plan.jobs();
    jobs.removeIf([this](const Job& job) { return isUpToDate(job); });
    removeStaleFiles(plan);

    // Saved before the work starts, so that an interrupted build leaves nothing that passes for current.
    m_sources = unfinished;
    for (const Job& job : std::as_const(jobs))
        enter(job, unfinished);
    saveLedger();

    int made = 0;
    QMutex ledgerMutex;
    inParallel("Course", int(jobs.size()), threads, [&](int index) {
        const Job& job = jobs.at(index);
        // A job that fails keeps its "unfinished" entries and so runs again in the next build.
        if (!problems.attempt([&] { run(job); }))
            return;
        // Guards the ledger and the count; the jobs themselves run outside the lock.
        const QMutexLocker lock(&ledgerMutex);
        enter(job, job.inputs.hex());
        made += int(job.outputs.size());
    });
    saveLedger();
    return made;
}

bool OutputFolder::isUpToDate(const Job& job) const
{
    // One missing or outdated output is enough to run the whole job again.
    return std::ranges::all_of(job.outputs, [&](const QString& file) {
        return m_inputsByFile.value(file) == job.inputs.hex() && m_folder.exists(file);
    });
}

void OutputFolder::removeStaleFiles(const Plan& plan)
{
    // keys() is a copy, so entries can be removed during the loop.
    for (const QString& file : m_inputsByFile.keys()) {
        if (plan.makes(file))
            continue;
        m_folder.remove(file);
        // Also takes away the folders that this leaves empty.
        m_folder.rmpath(QFileInfo(file).path());
        m_inputsByFile.remove(file);
    }
}

void OutputFolder::run(const Job& job) const
{
    const QByteArrayList results = job.make();
    for (qsizetype index = 0; index < job.outputs.size(); ++index)
        writeFile(m_folder.filePath(job.outputs[index]), results.at(index));
}

void OutputFolder::enter(const Job& job, const QByteArray& inputs)
{
    for (const QString& file : job.outputs)
        m_inputsByFile.insert(file, inputs);
}

void OutputFolder::saveLedger() const
{
    QByteArray text = m_sources + '\n';
    for (const auto& [file, inputs] : m_inputsByFile.asKeyValueRange())
        text += inputs + ' ' + file.toUtf8() + '\n';
    writeFile(m_folder.filePath(ledgerName), text);
}

} // namespace course
