#pragma once

#include "records/kana_records.h"
#include "toolkit/panels/panel.h"

#include <QColor>

namespace kana_study {

/// What a cell shows: nothing, a title, or an item with or without a sound.
struct CellRecord {
    enum class Type { Empty, Title, Sound, ShowStr };

    static CellRecord title(const QString& text) { return {Type::Title, text, {}}; }
    static CellRecord item(const records::BasicsItem& data)
    {
        return {data.mp3.isEmpty() ? Type::ShowStr : Type::Sound, {}, data};
    }

    Type type = Type::Empty;
    QString text;
    records::BasicsItem data;
};

/// One cell of a table: a column of labels, which a tap may make speak.
class TitleSingleGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a table")
    Q_PROPERTY(qreal width READ width CONSTANT)
    Q_PROPERTY(qreal height READ height CONSTANT)
    Q_PROPERTY(qreal _fontSize READ fontSize CONSTANT)
    Q_PROPERTY(bool backRect READ isTitle CONSTANT)
    Q_PROPERTY(bool speaks READ speaks CONSTANT)
    Q_PROPERTY(QString word READ word CONSTANT)
    Q_PROPERTY(bool centered MEMBER m_isCentered CONSTANT)
    Q_PROPERTY(qreal maxLabelHeight READ maxLabelHeight CONSTANT)
    Q_PROPERTY(QVariantList _group READ labels CONSTANT)
    Q_PROPERTY(bool marked READ isMarked NOTIFY changed)
public:
    static inline const QString PLAY_SOUND = "playSound";

    /// A height of 0 leaves that to the cell's labels and its row.
    TitleSingleGroup(QObject* host, CellRecord btnObj, QSizeF size, qreal fontSize);

    const CellRecord& btnObj() const { return m_btnObj; }
    qreal width() const { return m_size.width(); }
    qreal height() const { return m_size.height(); }
    qreal fontSize() const { return m_fontSize; }
    bool isTitle() const { return m_btnObj.type == CellRecord::Type::Title; }
    bool speaks() const { return m_btnObj.type == CellRecord::Type::Sound; }
    QString word() const { return m_btnObj.data.eSub; }

    /// Builds the labels.
    void addUi();
    /// The plain fields of each CellLabel.
    const QVariantList& labels() const { return m_labels; }
    virtual qreal maxLabelHeight() const;

    /// The sound mark.
    bool isMarked() const { return m_isMarked; }
    void showSound() { assign(m_isMarked, true); }
    void hideImg() { assign(m_isMarked, false); }

    Q_INVOKABLE void tap();

protected:
    struct CellLabel {
        QString text;
        qreal size = 0;
        QString color = "#000000";
        bool japanese = false;
        bool underline = false;
        int maxLines = std::numeric_limits<int>::max();

        void fields(auto&& field)
        {
            field("text", text);
            field("size", size);
            field("color", color);
            field("japanese", japanese);
            field("underline", underline);
            field("maxLines", maxLines);
        }
    };

    void addLabel(const CellLabel& label);

private:
    CellRecord m_btnObj;
    QSizeF m_size;
    qreal m_fontSize;
    QVariantList m_labels;
    bool m_isCentered = true;
    bool m_isMarked = false;
};

/// The cell over a verb table: the verb with its reading, and its translation.
class SingleVerbGroup : public kana_study::TitleSingleGroup {
public:
    SingleVerbGroup(QObject* host, const CellRecord& btnObj, QSizeF size, qreal fontSize);

    qreal maxLabelHeight() const override;
};

} // namespace kana_study
