/*
 * Joins the panels of the match game to ControlGame, which drives it through the listener
 * interface. Play begins when the tips report START_GAME, or at once when no tips show. setAc()
 * builds a panel for each dealt tile and swaps the whole board in one step.
 */
#include "kana_study/game/kana_game.h"

#include "kana_study/game/control_game.h"

namespace kana_study {

KanaGame::KanaGame(QObject* host)
    : Panel(host)
{
    m_gameTips.addEventListener(GameDescribe::START_GAME, this, &KanaGame::startGame);
    m_resultGroup.addEventListener(GameTips::CLOSE_TIPS, this, &KanaGame::closeTips);
    // Must come before startGame(), so that whatever continueGame() reports already reaches this
    // panel.
    ControlGame::getInstance().addListener(this);
    if (!m_gameTips.isVisible())
        startGame();
}

void KanaGame::setAc(const records::KanaList& kana)
{
    m_ac.clear();
    // All at once, or the board would be laid out anew for each tile.
    QList<CustomGameRender*> tiles;
    for (const Tile& tile : dealTiles(kana, toolkit::random()))
        tiles.append(new CustomGameRender(this, tile));
    m_ac.replaceAll(tiles);
}

void KanaGame::startGame()
{
    m_gameTips.setVisible(false);
    ControlGame::getInstance().continueGame();
}

int KanaGame::columns(int tiles, qreal width, qreal height) const
{
    return columnsFor(tiles, {width, height});
}

void KanaGame::androidBack()
{
    // An open result takes the first press of back; only the next one leaves the game.
    if (m_resultGroup.isVisible())
        closeTips();
    else
        close();
}

void KanaGame::backClean()
{
    ControlGame::getInstance().cleanAll();
}

} // namespace kana_study
