/*
 * Parses YAML with yaml-cpp and then walks the resulting tree, throwing at the first key that a
 * mapping repeats. Both loaders pass their document through the same check, so a caller gets
 * either the whole document or an exception that carries a mark.
 */
#include "yaml/strict_yaml.h"

#include <algorithm>
#include <map>
#include <vector>

namespace strict_yaml {
namespace {

std::string lineOf(const YAML::Mark& mark)
{
    return std::to_string(mark.line + 1);
}

YAML::Exception repeated(const std::string& key, const YAML::Mark& first, const YAML::Mark& second)
{
    const std::string lines = first.line == second.line
                                  ? " on line " + lineOf(first)
                                  : ", on lines " + lineOf(first) + " and " + lineOf(second);
    return {second, '"' + key + "\" is written twice" + lines};
}

/// Walks every mapping of a document at any depth. Aliases can share a collection, or even put it inside
/// itself, so each is walked once.
class KeyCheck {
public:
    void visit(const YAML::Node& node)
    {
        if (!node.IsMap() && !node.IsSequence())
            return;
        // Compares identity, not content: two equal but separate mappings are both walked.
        if (std::ranges::any_of(m_walked, [&](const YAML::Node& walked) { return walked.is(node); }))
            return;
        // Must come before the descent, or a collection that holds itself would recurse without
        // end.
        m_walked.push_back(node);
        if (node.IsSequence()) {
            for (const YAML::Node& item : node)
                visit(item);
            return;
        }
        std::map<std::string, YAML::Mark> keys;
        for (const auto& entry : node) {
            if (entry.first.IsScalar()) {
                // Keys are compared by their text, so 1 and "1" clash. Keys that are collections
                // are not compared, only walked.
                const auto [first, isNew] = keys.try_emplace(entry.first.Scalar(), entry.first.Mark());
                if (!isNew)
                    throw repeated(entry.first.Scalar(), first->second, entry.first.Mark());
            }
            visit(entry.first);
            visit(entry.second);
        }
    }

private:
    std::vector<YAML::Node> m_walked;
};

YAML::Node checked(const YAML::Node& document)
{
    KeyCheck().visit(document);
    return document;
}

} // namespace

YAML::Node load(const std::string& text)
{
    return checked(YAML::Load(text));
}

YAML::Node loadFile(const std::filesystem::path& file)
{
    return checked(YAML::LoadFile(file.string()));
}

std::string place(const std::string& file, const YAML::Mark& mark)
{
    return mark.is_null() ? file : file + ':' + lineOf(mark);
}

} // namespace strict_yaml
