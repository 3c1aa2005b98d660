#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

namespace pictures {

/// What a build that misses a drawing of a set tells the author.
inline constexpr auto addingDrawings = "tools/picture_sets/refresh takes every drawing that the sources name";

/// Whether a drawing's name is small letters and digits, with single hyphens between them. Such a name
/// also stays inside its folder.
bool isDrawingName(const QString& name);

/// The drawings of one picture set, each an SVG file named after it, and which of them were used.
/// One set may serve several threads at once.
class IconSet {
public:
    explicit IconSet(std::filesystem::path folder);

    /// The drawing as an SVG document, or nothing when the set has none of that name.
    std::optional<QString> find(const QString& name) const;

    /// The names of the drawings found so far, in order.
    QStringList used() const;

private:
    std::filesystem::path m_folder;
    mutable std::mutex m_mutex;
    mutable std::map<QString, std::optional<QString>> m_drawings;
};

} // namespace pictures
