#pragma once

#include <QJsonObject>
#include <QString>

#include <filesystem>
#include <optional>

namespace pictures {

/// The drawings of one Iconify package, by name.
class IconSet {
public:
    explicit IconSet(const std::filesystem::path& iconsJson);

    /// The drawing as an SVG document, or nothing when the set has none of that name.
    std::optional<QString> find(const QString& name) const;

private:
    QJsonObject m_set;
};

} // namespace pictures
