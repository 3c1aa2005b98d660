/*
 * Turns presses on a tile into picks for the game engine, and the engine's verdicts into the look
 * of the tile.
 */
#include "kana_study/game/custom_game_render.h"

#include "kana_study/game/control_game.h"
#include "kana_study/kana_sound.h"

#include <QRegularExpression>

namespace kana_study {
namespace {

constexpr QRgb freshColor = 0x373737;
constexpr QRgb selectedColor = 0xEF8754;
constexpr QRgb missedColor = 0x000000;

bool isRomaji(const QString& face)
{
    static const QRegularExpression latinLetter("[a-zA-Z]");
    return face.contains(latinLetter);
}

} // namespace

CustomGameRender::CustomGameRender(QObject* host, Tile tile)
    : Panel(host)
    , m_tile(std::move(tile))
{
}

QColor CustomGameRender::labelColor() const
{
    // A matched tile keeps the selected colour while its face fades.
    return m_state == State::Fresh ? freshColor : m_state == State::Missed ? missedColor : selectedColor;
}

void CustomGameRender::press()
{
    // Comes before the state check, so the sound also plays when the tile is already picked.
    if (isRomaji(text()))
        kanaPlayer().playMp3(kana());
    // Keeps a tile from joining the same pick twice; a missed tile can be picked again.
    if (assign(m_state, State::Selected)) {
        // The highlight must show before the engine is told, because the verdict may come within
        // that call and start fading it.
        m_selectRect.showOpaque();
        ControlGame::getInstance().addListener(this);
    }
}

void CustomGameRender::showRight()
{
    assign(m_state, State::Matched);
    setEnabled(false);
}

} // namespace kana_study
