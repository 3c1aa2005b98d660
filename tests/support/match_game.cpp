/*
 * Works the match game through a Learner: reads the enabled tiles off the screen, groups them by
 * their kana, and taps tiles of two groups for a mistake or of one group for a match.
 */
#include "support/match_game.h"

#include "kana_study/game/custom_game_render.h"

namespace support::match_game {

QList<QList<QQuickItem*>> tilesByKana(Learner& learner)
{
    // The map sorts by key, so the groups come in the order of their kana text, not in that of the
    // board.
    QMap<QString, QList<QQuickItem*>> tiles;
    for (QQuickItem* tile : learner.findAll("kanaGame/tile")) {
        const auto* panel = tile->property("panel").value<kana_study::CustomGameRender*>();
        if (panel->isEnabled())
            tiles[panel->kana().practiseTxt] += tile;
    }
    return tiles.values();
}

void start(Learner& learner)
{
    // Either screen may come first, and the button is tapped only if it is there.
    learner.waitUntil([&] { return learner.sees("kanaGame/startBtn") || learner.sees("kanaGame/tile"); });
    if (learner.sees("kanaGame/startBtn"))
        learner.tap("kanaGame/startBtn");
}

void makeWrongMatch(Learner& learner)
{
    const auto tiles = tilesByKana(learner);
    if (tiles.size() < 2)
        throw std::runtime_error("The learner finds no two kana to confuse");
    learner.tap(*tiles[0].first());
    learner.tap(*tiles[1].first());
}

void play(Learner& learner, int wrongMatches, Duration thinking)
{
    start(learner);
    for (int made = 0; made < wrongMatches; ++made) {
        // Each wrong match leaves a tip open, which has to be closed before the next tiles are
        // tapped.
        makeWrongMatch(learner);
        learner.tap("wrongBack/sureBtn");
    }
    learner.wait(thinking);
    for (const auto& faces : tilesByKana(learner)) {
        for (QQuickItem* tile : faces)
            learner.tap(*tile);
    }
    learner.waitFor("gameOverGroup");
}

} // namespace support::match_game
