/*
 * Runs the match game between the tiles, the screen and the sounds. A screen registers first, then
 * `continueGame` resets the counts, deals and starts the clock. Each pressed tile joins the pick,
 * which is judged at once: a mismatch or a full set empties it, and the last set ends the game.
 * Only a game without a wrong match is timed against the stored best.
 */
#include "kana_study/game/control_game.h"

#include "kana_study/game/kana_game.h"
#include "kana_study/kana_sound.h"
#include "shell/config.h"

namespace kana_study {
namespace {

using namespace std::chrono_literals;
using shell::Config;

constexpr auto wrongFade = 500ms;
constexpr auto rightFade = 1000ms;
constexpr qreal musicVolume = 0.5;

media::CustomPlayMp3Back& music()
{
    return media::CustomPlayMp3Back::getStance();
}

/// Steady time, so that setting the device's clock during a game cannot make a record.
std::chrono::seconds clockReading()
{
    // Rounded down to whole seconds: 12.9 reads as 12.
    return std::chrono::floor<std::chrono::seconds>(toolkit::device().clock.elapsed());
}

} // namespace

ControlGame::ControlGame(Token) {}

ControlGame::~ControlGame() = default;

void ControlGame::addListener(KanaGame* screen)
{
    m_childArray.clear();
    m_gameGroup = screen;
    music().controlVolume(musicVolume);
}

void ControlGame::addListener(CustomGameRender* tile)
{
    m_childArray.append(tile);
    // Each tile is compared with the first of the pick, so A followed by B fails at the second
    // tile without waiting for a full set. The first tile is compared with itself and passes.
    if (tile->kana().practiseTxt != m_childArray.first()->kana().practiseTxt)
        showWrong();
    else if (m_childArray.size() == facesOfAKana)
        showRight();
}

void ControlGame::continueGame(KanaGame* screen)
{
    // Without an argument the present screen is kept, as when the learner plays again.
    if (screen)
        m_gameGroup = screen;
    // The `QPointer` turns null once the screen is destroyed.
    if (!m_gameGroup)
        return;

    // Leaves `isUnlock` alone, so a flawless game still counts after a replay; `cleanAll` is what
    // clears it.
    reset();
    m_gameGroup->setAc(localAc);
    m_gameGroup->game()->setVisible(true);
    // Read after the board is set up, so that this does not count as playing time.
    m_startTime = clockReading();
    if (Config::isOpenMusic)
        music().playMp3("Asset/Game/Music/6.mp3");
}

void ControlGame::continueLearn()
{
    if (m_gameGroup)
        m_gameGroup->close();
}

void ControlGame::cleanAll()
{
    reset();
    isUnlock = false;
}

void ControlGame::reset()
{
    m_childArray.clear();
    music().cleanMp3();
    m_rightNum = 0;
    m_wrongNum = 0;
}

void ControlGame::showWrong()
{
    // Empties the pick before anything is shown, so the next tile pressed starts a new one.
    const auto picked = std::exchange(m_childArray, {});
    m_gameGroup->showWrong();
    m_gameGroup->wrongRect()->fadeOut(wrongFade);
    for (const auto& tile : picked) {
        tile->showWrong();
        tile->selectRect()->fadeOut(wrongFade);
    }
    // The tip is about the first tile of the pick, not the one that broke it.
    m_gameGroup->resultGroup()->setTips(picked.first()->kana());
    m_gameGroup->resultGroup()->setVisible(true);
    ++m_wrongNum;
}

void ControlGame::showRight()
{
    m_gameGroup->resultGroup()->setVisible(false);
    for (const auto& tile : std::exchange(m_childArray, {})) {
        tile->showRight();
        tile->selectRect()->fadeOut(rightFade);
        tile->labelTxt()->fadeOut(rightFade);
    }
    // The number of sets on the board: with three faces to a kana, 30 tiles take 10 matches.
    if (++m_rightNum == unsigned(m_gameGroup->ac()->count() / facesOfAKana))
        endGame();
    else
        kanaPlayer().playMp3("Asset/Game/Music/2.mp3");
}

void ControlGame::endGame()
{
    // The music goes quiet before the closing sound starts.
    music().stopMp3Sound();
    GameOverGroup& result = *m_gameGroup->gameOverGroup();
    if (m_wrongNum == 0) {
        // Also when a best time exists: that is shared by all mother languages, whose charts are not.
        isUnlock = true;
        kanaPlayer().playMp3("Asset/Game/Music/finish.mp3");
        result.setResultLable(recordTime(unsigned((clockReading() - m_startTime).count())));
    } else {
        kanaPlayer().playMp3("Asset/Game/Music/normal.mp3");
        result.setResultLable(Config::text("game.d"), m_wrongNum);
    }
    result.setVisible(true);
}

QString ControlGame::recordTime(unsigned seconds) const
{
    // 0 stands for no best time yet.
    const unsigned best = Config::per().read<unsigned>(localRecordStr).value_or(0);
    const QString time = timeText(seconds);
    // A tie is no record: with a best of 40, 40 leaves the store untouched and 39 replaces it.
    if (best != 0 && seconds >= best)
        return Config::text("game.b") + time;

    Config::per().set(localRecordStr, seconds);
    Config::per().save();
    return best != 0 ? Config::text("game.a") + time
                     : Config::text("game.c") + '\n' + Config::text("game.b") + time;
}

} // namespace kana_study
