#pragma once

#include "icon_set.h"

#include <filesystem>
#include <string>

namespace pictures {

/// Turns a source SVG into a self-contained one by drawing in the emoji, icons and art that it uses.
/// The same sources always give the same text. One composer may serve several threads at once.
class Composer {
public:
    /// `pictureSets` holds a folder for each set, by default `picture-sets/` of the content.
    explicit Composer(std::filesystem::path contentDir, const std::filesystem::path& pictureSets = {});

    const std::filesystem::path& contentDir() const { return m_contentDir; }
    const IconSet& icons() const { return m_icons; }

    /// The files of the sets' drawings that were drawn in so far, relative to `pictureSets`.
    QStringList drawingsUsed() const;

    std::string composeFile(const std::filesystem::path& file) const;

    /// `origin` is the file that an error blames.
    std::string composeText(const std::string& svg, const std::filesystem::path& origin) const;

private:
    class Expansion;

    std::filesystem::path m_contentDir;
    IconSet m_emoji;
    IconSet m_icons;
};

} // namespace pictures
