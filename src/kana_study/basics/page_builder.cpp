/*
 * Builds the blocks of a basics page, one element at a time, and hands word, table and verb blocks
 * their content from two lists of slides. A single cursor, `m_nextSlide`, runs through both lists,
 * so a slide taken from one also skips the slide at that index in the other. Elements must
 * therefore be added in page order, and both lists must be numbered alike. Texts and pictures
 * carry their own content and leave the cursor alone. The two free functions at the end make such
 * lists out of kana.
 */
#include "kana_study/basics/page_builder.h"

#include "kana_study/basics/page_blocks.h"
#include "kana_study/basics/page_words.h"
#include "kana_study/tables/custom_title_group.h"
#include "kana_study/tables/verbs_table_group.h"

namespace kana_study {
namespace {

using records::BasicsItem;
using records::BasicsSlides;
using records::TableContent;

// Shares of the page's height.
constexpr qreal soundWordGap = 0.015;
constexpr qreal silentWordGap = 0.01;
constexpr qreal tableFontSize = 0.02;

/// Empty when the element holds the other kind.
template <class T>
T contentOf(const records::PageElement& element)
{
    // `get_if` gives null for the wrong alternative, so a mismatched element yields an empty value
    // instead of an exception.
    const T* content = std::get_if<T>(&element.content);
    return content ? *content : T();
}

// Copies the sound only; `cSub` stays unset, and a caller that wants it fills it in.
toolkit::Ref<BasicsItem> line(const records::KanaItem& kana, const QString& eSub, bool isLoad = true)
{
    auto item = toolkit::makeRef<BasicsItem>();
    item->mp3 = kana.mp3;
    item->isLoad = isLoad;
    item->eSub = eSub;
    return item;
}

} // namespace

PageBuilder::PageBuilder(toolkit::PanelList<>& blocks, QSizeF page, BasicsSlides slides,
                         BasicsSlides tableSlides)
    : m_blocks(blocks)
    , m_page(page)
    , m_slides(std::move(slides))
    , m_tableSlides(std::move(tableSlides))
{
}

void PageBuilder::add(const records::PageElement& element)
{
    // Matched by substring and tested first, so a type with "txt" anywhere in it becomes a text. A
    // type that fits no branch adds no block and takes no slide.
    if (element.type.contains("txt"))
        m_blocks.add<PageText>(element.type, contentOf<QString>(element), m_page);
    else if (element.type == "wordSound")
        addSoundWords();
    else if (element.type == "wordNoSound")
        addSilentWords();
    else if (element.type == "table")
        addTable(contentOf<TableContent>(element));
    else if (element.type == "verbs")
        addVerbs(contentOf<TableContent>(element));
    else if (element.type == "img")
        m_blocks.add<PagePicture>(contentOf<QString>(element));
}

void PageBuilder::addSoundWords()
{
    // The gap is a share of the page: 0.015 of a height of 1000 is 15.
    auto* words = m_blocks.add<WordGroup>(soundWordGap * m_page.height())->words();
    for (const auto& word : takeSlide())
        words->add<WordBtn>(*word);
}

void PageBuilder::addSilentWords()
{
    auto* words = m_blocks.add<WordGroup>(silentWordGap * m_page.height())->words();
    for (const auto& word : takeSlide()) {
        // "font" in the text is taken as the sign of markup; other words become a plain
        // `WordShow`.
        if (word->eSub.contains("font"))
            words->add<WordStyleShow>(*word);
        else
            words->add(*word);
    }
}

void PageBuilder::addTable(const TableContent& content)
{
    // The group gets the slides from the cursor on and says afterwards how many it read. With the
    // cursor at 4 and 3 slides read, the next block starts at 7.
    const auto* table = m_blocks.add<CustomTitleGroup>(content, m_tableSlides.mid(m_nextSlide),
                                                       m_page.width(), tableFontSize * m_page.height());
    m_nextSlide += table->slidesRead();
}

void PageBuilder::addVerbs(const TableContent& content)
{
    m_blocks.add<VerbsTableGroup>(content, takeSlide(), m_page.width());
}

BasicsSlides kanaLines(const records::KanaList& kana)
{
    BasicsSlides slides;
    for (const auto& each : kana) {
        const auto item = line(*each, each->eSub);
        item->cSub = each->cSub;
        slides.append(records::BasicsList{item});
    }
    return slides;
}

BasicsSlides kanaRows(const records::KanaList& kana)
{
    BasicsSlides rows;
    for (const auto& each : kana) {
        // Picks one part of the '*'-separated text: part 1 of "x*y*z" is "y". A part that is not
        // there gives an empty face, so the row still has four cells.
        const auto face = [&](int part) { return line(*each, each->practiseTxt.section('*', part, part)); };
        rows.append(records::BasicsList{face(0), face(1), face(2), line(*each, "记忆技巧", false)});
    }
    return rows;
}

} // namespace kana_study
