#pragma once

#include <QByteArray>
#include <QImage>

#include <filesystem>
#include <string>

namespace pictures {

// Both may run on several threads at once. Lettering needs a QGuiApplication; the "offscreen" platform will
// do.

/// Draws a composed SVG at its own width and height. `origin` is the file that an error blames.
QImage render(const std::string& svg, const std::filesystem::path& origin);

/// The bytes of the file `output`: a PNG, or for ".jpg" a JPEG on white.
QByteArray encode(const std::string& svg, const std::filesystem::path& output);

} // namespace pictures
