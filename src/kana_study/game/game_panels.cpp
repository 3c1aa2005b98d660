/*
 * Fills and hides the panels over the board and passes the learner's choices on, as events or
 * straight to `ControlGame`. The tips and the result start hidden and are shown by the engine,
 * whereas the rules start visible unless a stored setting says otherwise.
 */
#include "kana_study/game/game_panels.h"

#include "kana_study/game/control_game.h"
#include "kana_study/game/game_rules.h"
#include "shell/screen_share.h"

namespace kana_study {
namespace {

using shell::Config;

const QString rulesAreKnown = "noGameTips";
constexpr qreal titleShareOfHeight = 0.02;
constexpr qreal titleShareOfWidth = 0.03;

} // namespace

// A setting that was never stored counts as false, so the rules are shown.
GameDescribe::GameDescribe(QObject* host)
    : Panel(host, Config::per().read<bool>(rulesAreKnown).value_or(false) ? Hidden : Shown)
{
}

void GameDescribe::startAndNeverShowAgain()
{
    // Stored before `start` sends its event, so the choice is kept whatever the listeners do.
    Config::per().set(rulesAreKnown, true);
    Config::per().save();
    start();
}

GameTips::GameTips(QObject* host)
    : Panel(host, Hidden)
{
}

void GameTips::setTips(const records::KanaItem& kana)
{
    m_hasMemoryTip = !kana.lSub.isEmpty();
    // Without an `lSub` the text is `practiseTxt` itself, so the check below finds the faces there
    // and leaves `m_faces` empty.
    m_tip = m_hasMemoryTip ? memoryTipOf(kana) : MemoryTip{kana.practiseTxt, {}};
    const bool needsFaces = !m_tip.text.startsWith(kana.practiseTxt);
    // "x*y*z" becomes "x   y   z".
    m_faces = needsFaces ? kana.practiseTxt.split('*').join("   ") : QString();
    emit changed();
}

qreal GameTips::getTitleSize()
{
    return shell::screenShare(titleShareOfHeight, titleShareOfWidth);
}

GameOverGroup::GameOverGroup(QObject* host)
    : Panel(host, Hidden)
{
}

void GameOverGroup::setResultLable(const QString& message, unsigned wrongMatches)
{
    m_resultLabel = message;
    m_wrongMatches = wrongMatches;
    emit changed();
}

QString GameOverGroup::resultImg() const
{
    return starPicture(m_wrongMatches);
}

void GameOverGroup::continueLearn()
{
    setVisible(false);
    ControlGame::getInstance().continueLearn();
}

void GameOverGroup::playAgain()
{
    // The panel is used again for the next result, so it has to be hidden before the new game
    // starts.
    setVisible(false);
    ControlGame::getInstance().continueGame();
}

} // namespace kana_study
