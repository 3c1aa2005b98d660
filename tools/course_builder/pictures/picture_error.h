#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace pictures {

/// Says which source of a picture is at fault, and why.
class PictureError : public std::runtime_error {
public:
    PictureError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason)
    {
    }
};

} // namespace pictures
