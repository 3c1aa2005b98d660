#pragma once

#include "support/learner.h"

/// Plays the match game that is on the screen, by tapping its tiles.
namespace support::match_game {

/// The tiles that are left, kana by kana.
QList<QList<QQuickItem*>> tilesByKana(Learner& learner);

/// Gets past the rules, if they show.
void start(Learner& learner);
/// Picks tiles of two different kana, and leaves the tip open.
void makeWrongMatch(Learner& learner);
/// Starts, makes the wrong matches, thinks, and clears the board. The result panel stays open.
void play(Learner& learner, int wrongMatches, Duration thinking = 1s);

inline void win(Learner& learner, Duration thinking = 1s)
{
    play(learner, 0, thinking);
}

inline void lose(Learner& learner)
{
    play(learner, 1);
}

} // namespace support::match_game
