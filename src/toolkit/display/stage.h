#pragma once

#include "toolkit/singleton.h"

#include <QFont>
#include <QQmlEngine>

namespace toolkit {

/// The screen that everything is drawn on: its size, its unit of length and its fonts.
class Stage : public QObject, public Singleton<Stage> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal width READ width CONSTANT)
    Q_PROPERTY(qreal height READ height CONSTANT)
    Q_PROPERTY(qreal dp READ dp CONSTANT)
    Q_PROPERTY(qreal displayShare MEMBER displayShare CONSTANT)
    Q_PROPERTY(QString textFamily READ textFamily NOTIFY familiesChanged)
    Q_PROPERTY(QString boldFamily READ boldFamily NOTIFY familiesChanged)
    Q_PROPERTY(QString japaneseFamily READ japaneseFamily CONSTANT)
public:
    explicit Stage(Token);
    static Stage* create(QQmlEngine*, QJSEngine*);

    /// The most of a desktop display's free room that the window showing the screen takes.
    static constexpr qreal displayShare = 0.92;

    /// A Windows desktop has a fixed screen and no back key.
    static bool isSimulated();
    static qreal width();
    static qreal height();
    /// One pixel of a phone 414 wide, on this screen. A short screen has a smaller one, so that designs fit.
    static qreal dp();

    /// Japanese, in its own glyph forms, whatever the mother language.
    static QString japaneseFamily() { return "kan"; }
    /// "kan" and "bold" draw Japanese glyph forms; these draw the mother language's.
    QString textFamily() const { return "kan" + m_familySuffix; }
    QString boldFamily() const { return "bold" + m_familySuffix; }
    void useGlyphFormsOf(const QString& motherLanguage);
    /// The family for a text written in that language, whatever the mother language: its characters may be
    /// missing from the mother language's faces.
    static QString textFamilyOf(const QString& languageCode);
    /// Adds the fonts that useGlyphFormsOf() will want. A font added once texts are laid out has every text
    /// in the window laid out again.
    void embedGlyphFormsOf(const QString& motherLanguage);

    /// How wide a label draws `text`.
    static qreal textWidth(const QString& text, const QString& family, int pixelSize);
    /// Of `texts`, the one that a label in `font` sets tallest when it wraps it into `width`; the first of
    /// those that tie.
    Q_INVOKABLE QString tallestText(const QStringList& texts, const QFont& font, qreal width) const;

    /// The address of a packaged or stored file, for an Image.
    Q_INVOKABLE QUrl url(const QString& path) const;
    /// The size at which to decode it.
    Q_INVOKABLE QSize pixels(qreal width, qreal height) const { return QSizeF(width, height).toSize(); }

signals:
    void familiesChanged();

private:
    QString m_familySuffix;
};

} // namespace toolkit
