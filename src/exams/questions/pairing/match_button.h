#pragma once

#include "exams/engine/exam_item.h"
#include "toolkit/panels/effect.h"
#include "toolkit/panels/panel.h"

namespace exams {

/// One card of a pairing board.
class MatchButton : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its board")
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY changed)
    Q_PROPERTY(bool isJapanese READ isJapanese CONSTANT)
    Q_PROPERTY(bool isSound READ isSound NOTIFY changed)
    Q_PROPERTY(Look look READ look NOTIFY changed)
    Q_PROPERTY(qreal fade MEMBER m_fade NOTIFY fadeChanged)
public:
    enum class Side { Left, Right };
    enum class Look { Normal, Select, WrongSelect, RightSelect, Disable };
    Q_ENUM(Look)

    /// Bubbles, for the board.
    static inline const QString TAP_CARD = "tapCard";

    MatchButton(QObject* host, Card card, Side side);

    const Card& btnData() const { return m_card; }
    Side type() const { return m_side; }
    QString buttonLabel() const;
    bool isJapanese() const { return m_card.text != m_card.data->cSub; }

    /// In sound mode a card keeps its caption to itself until it is matched.
    void setSound() { assign(m_isSound, true); }
    bool isSound() const { return m_isSound; }

    Look look() const { return m_look; }
    void setLook(Look look);
    /// Shows a result, which fades to a normal card after a wrong pair and to a spent one after a right pair.
    void showEffect(Look result);

    Q_INVOKABLE void tap();

signals:
    void fadeChanged();

private:
    Card m_card;
    Side m_side;
    Look m_look = Look::Normal;
    bool m_isSound = false;
    /// The opacity of the result.
    qreal m_fade = 1;
    toolkit::Effect m_fadeEffect;
};

} // namespace exams
