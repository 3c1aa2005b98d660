#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <string>

/// Reads the course's YAML sources as yaml-cpp does, but refuses a mapping that holds a key twice, which
/// yaml-cpp lets through by keeping the first. Each fault is a YAML::Exception with its mark.
namespace strict_yaml {

YAML::Node load(const std::string& text);
YAML::Node loadFile(const std::filesystem::path& file);

/// The file and the line of a mark, as in "lessons/01.yaml:12", or only the file where the mark is unknown.
std::string place(const std::string& file, const YAML::Mark& mark);

} // namespace strict_yaml
