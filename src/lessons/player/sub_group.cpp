/*
 * Builds one row per line from its text parts, and lets a tapped row report its index. setAc()
 * keeps the lines and the mode, so setLmAc() can compose them again without the caller.
 */
#include "lessons/player/sub_group.h"

#include "lessons/widgets/report.h"
#include "shell/config.h"

namespace lessons {
namespace {

class subItemRender : public TextRow {
public:
    using TextRow::TextRow;

private:
    void reportTap(unsigned index) override
    {
        report(*this, CustomEvent::SUB_ITEM_CLICK, &CustomEvent::subItemNum, index, toolkit::Event::Bubbles);
    }
};

RowText subtitleOf(const records::LessonLine& line, SubMode mode)
{
    using enum TextPart::Kind;
    RowText text;
    // Both yields Japanese, Romaji if wanted and present, then Translation; the other modes leave
    // out one side.
    if (mode != SubMode::Translation) {
        text.append({Japanese, line.jSub});
        if (shell::Config::isShowLM && !line.lSub.isEmpty())
            text.append({Romaji, line.lSub});
    }
    if (mode != SubMode::Japanese)
        text.append({Translation, line.cSub});
    return text;
}

} // namespace

void SubGroup::setAc(const Lines& lines, SubMode mode)
{
    m_subArray = lines;
    m_subNum = mode;
    compose(Order::JapaneseFirst);
}

void SubGroup::setLmAc()
{
    // With the translation alone there is no Japanese to move or Romaji to add.
    if (m_subNum != SubMode::Translation)
        compose(Order::JapaneseLast);
}

void SubGroup::clean()
{
    setRows<subItemRender>({});
}

void SubGroup::compose(Order order)
{
    QList<RowText> texts;
    for (const records::LessonLine& line : std::as_const(m_subArray)) {
        texts.append(subtitleOf(line, m_subNum));
        // Japanese, Romaji, Translation becomes Translation, Romaji, Japanese.
        if (order == Order::JapaneseLast)
            std::ranges::reverse(texts.last());
    }
    setRows<subItemRender>(texts);
}

} // namespace lessons
