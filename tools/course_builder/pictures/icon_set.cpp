/*
 * Looks drawings up by name in one folder and keeps every answer, a miss included, so that a set
 * reads a drawing's file at most once. The same map then tells which names were found. Both
 * lookups and that listing take the mutex, as `find` is const yet adds to the map.
 */
#include "icon_set.h"

#include "picture_error.h"

#include <QFile>
#include <QRegularExpression>

namespace pictures {
namespace {

std::optional<QString> read(const std::filesystem::path& file)
{
    QFile svg(file);
    if (!svg.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(svg.readAll().trimmed());
}

} // namespace

bool isDrawingName(const QString& name)
{
    static const QRegularExpression pattern("^[a-z0-9]+(-[a-z0-9]+)*$");
    return pattern.match(name).hasMatch();
}

IconSet::IconSet(std::filesystem::path folder)
    : m_folder(std::move(folder))
{
    if (!std::filesystem::is_directory(m_folder))
        throw PictureError(m_folder, "the picture set is missing");
}

std::optional<QString> IconSet::find(const QString& name) const
{
    const std::scoped_lock lock(m_mutex);
    const auto [known, added] = m_drawings.try_emplace(name);
    // Only a new name gets here with `added` set. A malformed one, such as "a--b", keeps its empty
    // entry and never reaches the disk.
    if (added && isDrawingName(name))
        known->second = read(m_folder / (name.toStdString() + ".svg"));
    return known->second;
}

QStringList IconSet::used() const
{
    const std::scoped_lock lock(m_mutex);
    QStringList names;
    for (const auto& [name, drawing] : m_drawings) {
        if (drawing)
            names << name;
    }
    return names;
}

} // namespace pictures
