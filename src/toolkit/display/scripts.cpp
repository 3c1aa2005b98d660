#include "toolkit/display/scripts.h"

#include <algorithm>
#include <array>

namespace toolkit {
namespace {

struct Block {
    char16_t first;
    char16_t last;

    bool holds(QChar c) const { return c.unicode() >= first && c.unicode() <= last; }
};

// From the small ぁ to the katakana digraph ヿ, with the prolonged sound mark and the middle dot.
constexpr Block kana{u'\u3041', u'\u30FF'};
// The iteration mark 々, extension A and the unified ideographs.
constexpr std::array<Block, 3> ideographs{
    {{u'\u3005', u'\u3005'}, {u'\u3400', u'\u4DBF'}, {u'\u4E00', u'\u9FFF'}}};

} // namespace

bool holdsKana(QStringView text)
{
    return std::ranges::any_of(text, [](QChar c) { return kana.holds(c); });
}

bool holdsIdeographs(QStringView text)
{
    return std::ranges::any_of(text, [](QChar c) {
        return std::ranges::any_of(ideographs, [c](const Block& block) { return block.holds(c); });
    });
}

} // namespace toolkit
