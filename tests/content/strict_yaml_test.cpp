#include "yaml/strict_yaml.h"

#include <gtest/gtest.h>

namespace {

struct Document {
    std::string text;
    std::string complaint; ///< empty where the document is sound
};

std::string complaintAbout(const std::string& text)
{
    try {
        strict_yaml::load(text);
        return {};
    } catch (const YAML::Exception& error) {
        return strict_yaml::place("f.yaml", error.mark) + ": " + error.msg;
    }
}

TEST(StrictYaml, RefusesAKeyWrittenTwiceInAnyMappingAndOnlyThere)
{
    const std::vector<Document> documents{
        {"x: {a: 1}\ny: {a: 1}\n", ""},
        {"'a': 1\nb:\n  - [{c: 1}, {c: 2, \"a\": 3, 'c': 4}]\n",
         R"(f.yaml:3: "c" is written twice on line 3)"},
        {"? {k: 1, k: 2}\n: v\n", R"(f.yaml:1: "k" is written twice on line 1)"},
        {"a: &shared\n  p: 1\n  p: 2\nb: *shared\n", R"(f.yaml:3: "p" is written twice, on lines 2 and 3)"},
        // An alias can put a mapping inside itself, and the walk must still end.
        {"&self {k: *self, l: [*self]}\n", ""},
    };
    for (const Document& document : documents)
        EXPECT_EQ(complaintAbout(document.text), document.complaint) << document.text;
}

} // namespace
