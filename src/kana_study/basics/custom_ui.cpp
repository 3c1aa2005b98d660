/*
 * Puts together a reading page in a fixed order: the header, the audio bar, then a PageBuilder
 * that is given each page element in turn. The header goes into m_uiList before the builder runs
 * and so stays on top. backClean stops the sound, hides the bar and empties the list.
 */
#include "kana_study/basics/custom_ui.h"

#include "kana_study/basics/page_blocks.h"
#include "kana_study/basics/page_builder.h"
#include "shell/config.h"

namespace kana_study {
namespace {

using shell::Config;

// The scroller of a pronunciation page without its audio bar: a share of the height, less one of the width.
constexpr qreal scrollerShareOfHeight = 0.98;
constexpr qreal barShareOfWidth = 0.11;

QSizeF page()
{
    return {Config::screenWidth(), Config::screenHeight()};
}

void build(PageBuilder builder, const records::PageElements& elements)
{
    for (const records::PageElement& element : elements)
        builder.add(element);
}

} // namespace

CustomUI::CustomUI(QObject* host, PageKind uiType, const records::PageElements& uiArray,
                   const records::BasicsSlides& msArray)
    : Panel(host)
{
    addHeader(uiType);
    setUpAudio(uiType, msArray);
    build({m_uiList, page(), msArray, msArray}, uiArray);
}

// Delegates with empty elements and slides, which sets up only the header and the audio bar; the
// blocks are then built from the kana lines and rows.
CustomUI::CustomUI(QObject* host, const records::PageElements& uiArray, const records::KanaList& kana)
    : CustomUI(host, PageKind::Kana, {}, {})
{
    build({m_uiList, page(), kanaLines(kana), kanaRows(kana)}, uiArray);
}

void CustomUI::backClean()
{
    m_pageAudio.stop();
    m_audio.setVisible(false);
    m_uiList.clear();
}

void CustomUI::addHeader(PageKind uiType)
{
    auto* header = new TitleGroup(this);
    if (uiType == PageKind::PhoneticUi) {
        header->title = Config::text("home.f");
        header->describe = Config::text("home.g");
    } else if (uiType != PageKind::Kana) {
        header->title = Config::text("home.h");
        header->describe = Config::text("home.j");
    }
    m_title = header->title;
    m_uiList.append(header);
}

void CustomUI::setUpAudio(PageKind uiType, const records::BasicsSlides& msArray)
{
    const bool isPhonetic = uiType == PageKind::PhoneticUi;
    // Kana pages show the bar in every language, phonetic pages only when the language is not
    // foreign, and the other kinds not at all.
    m_audio.setVisible(uiType == PageKind::Kana || (isPhonetic && !Config::isForeign));
    if (!isPhonetic)
        return;

    if (Config::isForeign)
        m_scrollerHeight = scrollerShareOfHeight * page().height() - barShareOfWidth * page().width();
    else if (const auto recording = msArray.value(msArray.size() - 1).value(0))
        m_pageAudio.audioObJ = *recording;
}

} // namespace kana_study
