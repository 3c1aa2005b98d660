/*
 * Converts lesson notes into rich text in two ways. richTextOf() reads markup as XML and rebuilds
 * it from a few tags and checked styles, while richTextOfPlain() escapes plain notes and sets a
 * font on quotes with kana. The first returns nothing for notes it cannot take, which tells the
 * caller to use the second.
 */
#include "lessons/panel/text_flow.h"

#include "toolkit/display/scripts.h"

#include <QColor>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace lessons {
namespace {

constexpr double largestFontPx = 400;

QString styleOf(const QXmlStreamAttributes& attributes)
{
    QString style;
    // A missing or unreadable size counts as 0 and is left out. Others are rounded and capped:
    // 17.6 gives 18px and 1000 gives 400px.
    if (const double size = attributes.value("fontSize").toDouble(); size >= 1)
        style += QString("font-size:%1px;").arg(qRound(std::min(size, largestFontPx)));
    // "0xff0000" is read as "#ff0000". Writing the parsed colour's name keeps the raw attribute
    // text out of the style.
    if (const QColor color(attributes.value("color").toString().replace("0x", "#")); color.isValid())
        style += QString("color:%1;").arg(color.name());
    if (const auto weight = attributes.value("fontWeight"); weight == u"bold" || weight == u"normal")
        style += QString("font-weight:%1;").arg(weight);
    return style;
}

QString tagOf(const QXmlStreamReader& reader)
{
    // Namespace processing is off, so a prefix is still in the name and is cut here: "flow:p"
    // becomes "p".
    const QString name = reader.qualifiedName().toString().section(':', -1);
    if (name == "p" || name == "br")
        return name;
    return QStringList{"important", "TextFlow", "div"}.contains(name) ? "div" : "span";
}

QString translated(const QXmlStreamReader& reader)
{
    if (reader.isCharacters())
        return reader.text().toString().toHtmlEscaped();
    if (!reader.isStartElement() && !reader.isEndElement())
        return {};

    const QString tag = tagOf(reader);
    // The reader reports an empty element as a start and an end, so a break is written only at the
    // end, or it would appear twice.
    if (reader.isEndElement())
        return tag == "br" ? "<br/>" : "</" + tag + '>';
    return tag == "br" ? QString() : QString(R"(<%1 style="%2">)").arg(tag, styleOf(reader.attributes()));
}

QString quoteOf(const QString& quoted, const QString& japaneseFamily)
{
    const QString text = quoted.toHtmlEscaped();
    if (!toolkit::holdsKana(quoted))
        return text;
    return QString(R"(<span style="font-family:'%1';">%2</span>)").arg(japaneseFamily.toHtmlEscaped(), text);
}

} // namespace

QString richTextOfPlain(const QString& notes, const QString& japaneseFamily)
{
    static const QRegularExpression quote("「([^「」]*)」");
    QString html;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : quote.globalMatch(notes)) {
        // The brackets lie outside the captured group and are copied with the plain text: "a「b」c"
        // is taken as "a「", "b" and "」c".
        html += notes.sliced(done, match.capturedStart(1) - done).toHtmlEscaped();
        html += quoteOf(match.captured(1), japaneseFamily);
        done = match.capturedEnd(1);
    }
    html += notes.sliced(done).toHtmlEscaped();
    // Breaks go in after the escaping, which would otherwise turn their tags into visible text.
    return html.replace('\n', "<br/>");
}

std::optional<QString> richTextOf(const QString& notes)
{
    if (!notes.contains("fontSize="))
        return std::nullopt;

    // The wrapper admits several paragraphs without a root.
    QXmlStreamReader reader("<div>" + notes + "</div>");
    reader.setNamespaceProcessing(false);
    QString html;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::DTD)
            return std::nullopt;
        html += translated(reader);
    }
    // The loop also ends on an error, so the partial result has to be discarded here.
    return reader.hasError() ? std::nullopt : std::optional(html);
}

} // namespace lessons
