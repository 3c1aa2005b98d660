#pragma once

#include "records/kana_records.h"
#include "records/page_element.h"
#include "toolkit/panels/panel_list.h"

#include <QSizeF>

namespace kana_study {

/// Turns the elements of a page into its blocks, which take the slides in file order, each slide once.
class PageBuilder {
public:
    /// Tables read `tableSlides`, and every other block `slides`.
    PageBuilder(toolkit::PanelList<>& blocks, QSizeF page, records::BasicsSlides slides,
                records::BasicsSlides tableSlides);

    void add(const records::PageElement& element);

private:
    void addSoundWords();
    void addSilentWords();
    void addTable(const records::TableContent& content);
    void addVerbs(const records::TableContent& content);
    /// Empty when the file has no more.
    records::BasicsList takeSlide() { return m_slides.value(m_nextSlide++); }

    toolkit::PanelList<>& m_blocks;
    QSizeF m_page;
    records::BasicsSlides m_slides;
    records::BasicsSlides m_tableSlides;
    qsizetype m_nextSlide = 0;
};

/// Each kana as a slide of one line.
records::BasicsSlides kanaLines(const records::KanaList& kana);
/// Each kana as a table row: its three faces, and a cell for the memory tip.
records::BasicsSlides kanaRows(const records::KanaList& kana);

} // namespace kana_study
