#include "toolkit/display/stage.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSet>
#include <QTextLayout>

namespace toolkit {
namespace {

constexpr QSizeF simulatedScreen(683, 911);
constexpr QSizeF designScreen(414, 680);

QSizeF screen()
{
    return Stage::isSimulated() ? simulatedScreen : QSizeF(device().system.facts().screen);
}

/// Fonts belong to the process, not to a run.
void embedFonts(const QString& fileSuffix)
{
    static QSet<QString> embedded;
    if (embedded.contains(fileSuffix))
        return;
    embedded.insert(fileSuffix);
    for (const QString family : {"kan", "bold"})
        QFontDatabase::addApplicationFont(device().files.locate("fonts/" + family + fileSuffix + ".otf"));
}

/// Embeds the faces of a language with glyph forms of its own, and names them.
QString familySuffixOf(const QString& languageCode)
{
    if (!QStringList{"cn", "trcn", "ko"}.contains(languageCode))
        return {};
    embedFonts('-' + languageCode);
    return ' ' + languageCode;
}

/// The height of `text` as a label sets it at full size: wrapped at word boundaries into `width`, with the
/// design metrics that Qt Quick lays text out in.
qreal wrappedHeight(const QString& text, const QFont& font, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return height;
}

} // namespace

Stage::Stage(Token)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    embedFonts({});
}

Stage* Stage::create(QQmlEngine*, QJSEngine*)
{
    return &getInstance();
}

bool Stage::isSimulated()
{
    return device().system.facts().systemName.contains("Windows");
}

qreal Stage::width()
{
    return screen().width();
}

qreal Stage::height()
{
    return screen().height();
}

qreal Stage::dp()
{
    return std::min(width() / designScreen.width(), height() / designScreen.height());
}

void Stage::embedGlyphFormsOf(const QString& motherLanguage)
{
    familySuffixOf(motherLanguage);
}

void Stage::useGlyphFormsOf(const QString& motherLanguage)
{
    m_familySuffix = familySuffixOf(motherLanguage);
    // Qt asks for the default font while it makes the first texts. As the mother language's face, that is a
    // face already loaded, rather than a system one read in for nothing.
    QGuiApplication::setFont(QFont(textFamily()));
    emit familiesChanged();
}

QString Stage::textFamilyOf(const QString& languageCode)
{
    return "kan" + familySuffixOf(languageCode);
}

qreal Stage::textWidth(const QString& text, const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return QFontMetricsF(font).horizontalAdvance(text);
}

QString Stage::tallestText(const QStringList& texts, const QFont& font, qreal width) const
{
    QString tallest;
    qreal mostHeight = -1;
    for (const QString& text : texts) {
        if (const qreal height = wrappedHeight(text, font, width); height > mostHeight) {
            mostHeight = height;
            tallest = text;
        }
    }
    return tallest;
}

QUrl Stage::url(const QString& path) const
{
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(device().files.locate(path));
}

} // namespace toolkit
