/*
 * Turns a text type into a style and scales that to the page, so PageText holds finished measures.
 * On a page of 400 by 800, txtTitle gets size 20, line height 27.2 and side margin 20.
 */
#include "kana_study/basics/page_blocks.h"

namespace kana_study {
namespace {

/// Size and line height are shares of the page's height, the margin is one of its width.
struct TextStyle {
    qreal size = 0.02;
    qreal lineHeight = 0;
    qreal sideMargin = 0.05;
    QRgb color = 0x4A4A4A;
    bool isBold = false;
    bool isItalic = false;
};

TextStyle styleOf(const QString& type)
{
    // Entries name only what differs from the TextStyle defaults, in the order of its fields, as
    // designated initializers require.
    static const QHash<QString, TextStyle> styles{
        {"txtTitle", {.size = 0.025, .lineHeight = 0.034, .color = 0x414546, .isBold = true}},
        {"txt", {.lineHeight = 0.034}},
        {"txtTip", {.size = 0.016, .isItalic = true}},
        {"txtTitleSmall", {.color = 0x48A9EE}},
    };
    // An unknown type gets the plain defaults.
    return styles.value(type);
}

} // namespace

PageText::PageText(QObject* host, const QString& type, QString text, QSizeF page)
    : Panel(host)
    , m_text(std::move(text))
{
    const TextStyle style = styleOf(type);
    m_size = style.size * page.height();
    m_lineHeight = style.lineHeight * page.height();
    m_sideMargin = style.sideMargin * page.width();
    m_color = style.color;
    m_isBold = style.isBold;
    m_isItalic = style.isItalic;
}

} // namespace kana_study
