#pragma once

#include "toolkit/panels/panel.h"

#include <QColor>

// The blocks of a basics page that are only there to be read.
namespace kana_study {

/// The header of a page: a heading over a line of description.
class TitleGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QString describe MEMBER describe NOTIFY changed)
public:
    using Panel::Panel;

    QString title;
    QString describe;
};

/// A heading or a paragraph, styled by the type of its element.
class PageText : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(QString text MEMBER m_text CONSTANT)
    Q_PROPERTY(qreal size MEMBER m_size CONSTANT)
    Q_PROPERTY(qreal lineHeight MEMBER m_lineHeight CONSTANT)
    Q_PROPERTY(qreal sideMargin MEMBER m_sideMargin CONSTANT)
    Q_PROPERTY(QColor color MEMBER m_color CONSTANT)
    Q_PROPERTY(bool bold MEMBER m_isBold CONSTANT)
    Q_PROPERTY(bool italic MEMBER m_isItalic CONSTANT)
public:
    PageText(QObject* host, const QString& type, QString text, QSizeF page);

private:
    QString m_text;
    qreal m_size = 0;
    /// 0 leaves it to the font.
    qreal m_lineHeight = 0;
    qreal m_sideMargin = 0;
    QColor m_color;
    bool m_isBold = false;
    bool m_isItalic = false;
};

/// A picture across the page.
class PagePicture : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(QString path MEMBER m_path CONSTANT)
public:
    PagePicture(QObject* host, QString path)
        : Panel(host)
        , m_path(std::move(path))
    {
    }

private:
    QString m_path;
};

} // namespace kana_study
