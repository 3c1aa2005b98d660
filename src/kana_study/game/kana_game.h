#pragma once

#include "kana_study/game/custom_game_render.h"
#include "kana_study/game/game_panels.h"
#include "kana_study/study_events.h"
#include "toolkit/panels/interfaces.h"
#include "toolkit/panels/panel_list.h"

namespace kana_study {

/// The screen of the match game. It deals what ControlGame holds, and its host hears CLOSE_EVENT from it.
class KanaGame : public toolkit::Panel,
                 public toolkit::IBackClean,
                 public kana_study::IControlGame,
                 public toolkit::IAndroidBack {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chart's controller")
    Q_PROPERTY(toolkit::ListModel* ac READ ac CONSTANT)
    Q_PROPERTY(toolkit::Panel* game READ game CONSTANT)
    Q_PROPERTY(toolkit::Panel* wrongRect READ wrongRect CONSTANT)
    Q_PROPERTY(toolkit::Panel* gameTips READ gameTips CONSTANT)
    Q_PROPERTY(toolkit::Panel* resultGroup READ resultGroup CONSTANT)
    Q_PROPERTY(toolkit::Panel* gameOverGroup READ gameOverGroup CONSTANT)
public:
    explicit KanaGame(QObject* host);

    /// The tiles, in board order, and the board that holds them.
    toolkit::PanelList<CustomGameRender>* ac() { return &m_ac; }
    toolkit::Panel* game() { return &m_game; }
    /// The flash of a wrong match.
    FadingLayer* wrongRect() { return &m_wrongRect; }
    GameDescribe* gameTips() { return &m_gameTips; }
    GameTips* resultGroup() { return &m_resultGroup; }
    GameOverGroup* gameOverGroup() { return &m_gameOverGroup; }

    /// Deals a new board.
    void setAc(const records::KanaList& kana);
    void startGame();

    Q_INVOKABLE int columns(int tiles, qreal width, qreal height) const;
    Q_INVOKABLE void close() { dispatchEvent(CLOSE_EVENT); }

    void androidBack() override;
    void backClean() override;
    void showWrong() override {}
    void showRight() override {}

private:
    void closeTips() { m_resultGroup.setVisible(false); }

    toolkit::PanelList<CustomGameRender> m_ac{this};
    toolkit::Panel m_game{this, Hidden};
    FadingLayer m_wrongRect{this, 0};
    GameDescribe m_gameTips{this};
    GameTips m_resultGroup{this};
    GameOverGroup m_gameOverGroup{this};
};

} // namespace kana_study
