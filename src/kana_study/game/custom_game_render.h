/*
 * Holds one dealt face, its state and the two layers that are faded separately. A press selects
 * the tile and passes it to `ControlGame`, which answers through `showWrong` or `showRight` and
 * starts the fades on the layers itself.
 */
#pragma once

#include "kana_study/game/game_part.h"
#include "kana_study/game/game_rules.h"

#include <QColor>

namespace kana_study {

/// One tile of the board.
class CustomGameRender : public toolkit::Panel, public kana_study::IControlGame {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dealt by the game screen")
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(toolkit::Panel* selectRect READ selectRect CONSTANT)
    Q_PROPERTY(toolkit::Panel* labelTxt READ labelTxt CONSTANT)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY changed)
public:
    CustomGameRender(QObject* host, Tile tile);

    const QString& text() const { return m_tile.text; }
    // Dereferenced without a check, so a tile must be dealt with its kana set.
    const records::KanaItem& kana() const { return *m_tile.partentObj; }
    /// The highlight, and the face over it.
    FadingLayer* selectRect() { return &m_selectRect; }
    FadingLayer* labelTxt() { return &m_labelTxt; }
    QColor labelColor() const;

    Q_INVOKABLE void press();

    // The tile stays enabled, unlike after `showRight`, so it can be pressed again.
    void showWrong() override { assign(m_state, State::Missed); }
    void showRight() override;

private:
    // No tile returns to `Fresh`: a missed one keeps its own colour until it is pressed again.
    enum class State { Fresh, Selected, Missed, Matched };

    Tile m_tile;
    State m_state = State::Fresh;
    FadingLayer m_selectRect{this, 0};
    FadingLayer m_labelTxt{this, 1};
};

} // namespace kana_study
