/*
 * Serves reads and writes through a DiskFiles over the built package and a temporary data folder,
 * with m_replaced redirecting single paths.
 */
#include "support/fake_files.h"

#include "support/paths.h"

namespace support {

namespace {
const QString storage = "/storage";
} // namespace

// dataFolder() can be called here because m_folder and m_moves are declared, and so built, before
// m_disk.
FakeFiles::FakeFiles(platform::Clock& clock)
    : m_clock(clock)
    , m_disk(std::in_place, clock, packageFolder(), dataFolder() + storage)
{
}

platform::Pending FakeFiles::read(const QString& path, Delivery deliver)
{
    pathsRead.append(path);
    return m_clock.after(readTime, [this, path, deliver] {
        // Looks only once readTime is over, so a replace() or hide() made meanwhile counts.
        if (!exists(path))
            pathsMissed.append(path);
        deliver(exists(path) ? std::optional(readFile(locate(path))) : std::nullopt);
    });
}

bool FakeFiles::store(const QString& folder, const QString& path, const QByteArray& bytes)
{
    return !refusesWrites && m_disk->store(folder, path, bytes);
}

void FakeFiles::moveDataFolder()
{
    const QString from = dataFolder();
    ++m_moves;
    // The counter has moved on, so dataFolder() now names the target: the first move renames data0
    // to data1.
    if (QDir(from).exists() && !QDir().rename(from, dataFolder()))
        throw std::runtime_error("cannot move " + from.toStdString());
    m_disk.emplace(m_clock, packageFolder(), dataFolder() + storage);
}

void FakeFiles::replace(const QString& path, const QByteArray& bytes)
{
    m_replaced.insert(path, m_folder.filePath("replaced/" + path));
    writeFile(locate(path), bytes);
}

} // namespace support
